#pragma once
// The note model's classes, declared.

class Attribute;
class ConstNodeVector;
class Linked;
class Node;
class NodeID;
class NodeVector;
class NullAttribute;
class Props;
class StValue;
class Value;
