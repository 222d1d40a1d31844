// The program's version, shown on the start-up form.
#pragma once

namespace tavlin {
inline constexpr const char* versiontavlin = "0.1";
}
