#include "platform/Serializer.h"

const char* const Serializer::kStringType = "string ";
const char* const Serializer::kSInt32Type = "long ";
const char* const Serializer::kDoubleType = "double ";
const char* const Serializer::kRectType = "rect ";
const char* const Serializer::kColorType = "color ";
const char* const Serializer::kObjectType = "id  ";
const char* const Serializer::kHandleType = "handle ";
const char* const Serializer::kPropertyListType = "plist ";
const char* const Serializer::kExternalNodeType = "external_node ";
const char* const Serializer::kEndBracket = " ] ";
const char* const Serializer::kOpenBracket = " [ ";
const char* const Serializer::kNodeKind = "Node ";
const char* const Serializer::kLinkKind = "Link ";
