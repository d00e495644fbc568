#pragma once
// The export classes, declared.

class HTMLMarkup;
