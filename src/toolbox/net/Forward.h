#pragma once
// The network layer's classes, declared.

class LHTTPConnection;
class LHTTPMessage;
class LInternetMessage;
class LPOP3Connection;

namespace toolbox {
struct POP3Listing;
struct URLParts;
} // namespace toolbox
