#pragma once
// The language's classes, declared.

class LogicalResult;
