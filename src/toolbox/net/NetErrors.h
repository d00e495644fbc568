#pragma once
// The result codes of network transfers. Codes from -3999 to -3000 mean the network could not
// be reached (no route, no name, a refused or reset connection); -3162 within them means the
// peer sent nothing. The others are failures of the transfer itself.

#include "toolbox/framework/MacTypes.h"

namespace toolbox {

constexpr OSStatus kNetNoData = -3162;
constexpr OSStatus kNetNameNotFound = -3201;
constexpr OSStatus kNetConnectionReset = -3254;
constexpr OSStatus kNetConnectionRefused = -3260;
constexpr OSStatus kNetNoRoute = -3264;

constexpr OSStatus kNetTimedOut = -4001;
constexpr OSStatus kNetReplyTooLarge = -4002;
constexpr OSStatus kNetFailed = -4003;
constexpr OSStatus kNetBadAddress = -4004;
constexpr OSStatus kNetTransferTooLong = -4005;
constexpr OSStatus kNetUntrustedPeer = -4006;
constexpr OSStatus kNetNoEncryption = -4007; // the server offers no encrypted channel
constexpr OSStatus kNetLoginRefused = -4008;
constexpr OSStatus kNetSessionLost = -4009; // a session's connection ended between commands
// The peer closed the connection before the whole answer had come.
constexpr OSStatus kNetCutOff = -4010;
// A redirect led on more than five times, or to an address that may not be followed.
constexpr OSStatus kNetTooManyRedirects = -4011;
constexpr OSStatus kNetRedirectRefused = -4012;

// Whether a code says that the network could not be reached.
constexpr bool IsOfflineCode(long code) {
    return code >= -3999 && code <= -3000 && code != kNetNoData;
}

} // namespace toolbox
