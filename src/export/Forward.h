#pragma once
// The export classes, declared.

class Exporter;
class HTMLMarkup;
