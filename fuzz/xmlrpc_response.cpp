// XML-RPC answers come from any server: whatever bytes arrive as a response body, reading
// them into a result, struct, array or fault never crashes, hangs or leaks.

#include "exchange/XmlRpc.h"
#include "exchange/XmlRpcStruct.h"
#include "foundation/XMLItem.h"
#include "toolbox/net/LHTTPMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LHTTPMessage answer;
    answer.SetMessageBody(std::string(reinterpret_cast<const char*>(data), size));
    XmlRpc call("http://127.0.0.1/RPC2");
    call.Response(&answer);
    const SInt32 status = call.Status();
    if (status != XmlRpc::kDone && status != XmlRpc::kBad && status != XmlRpc::kFailed)
        std::abort();
    // Every element read as a struct on its own, as the weblog clients read array entries.
    if (const XMLItem* root = call.GetResponse())
        for (const XMLItem* item = root; item != nullptr; item = item->Son()) {
            const XmlRpcStruct members(item);
            for (const auto& [name, value] : members.GetMembers())
                if (members.Get(name) != value)
                    std::abort();
        }
    (void)call.GetResult("message");
    (void)call.GetFault("faultString");
    return 0;
}
