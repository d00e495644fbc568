#pragma once
// The network layer's classes, declared.

class LHTTPConnection;
class LHTTPMessage;

namespace toolbox {
struct URLParts;
}
