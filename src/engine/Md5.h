#pragma once
// Md5: the MD5 digest of a byte string as 32 lower-case hexadecimal digits (two per byte, in
// digest order). Used to sign the shared-levels commands; not for anything that needs secrecy.
#include <string>
#include <string_view>

namespace engine {

std::string Md5Hex(std::string_view bytes);

}  // namespace engine
