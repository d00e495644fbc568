#pragma once
// The factories of the system implementations behind the portable value classes.

class STimeImpl;

namespace Platform {

STimeImpl* STimeHelper();

} // namespace Platform
