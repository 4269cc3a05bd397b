// The SHA-256 digest, through OpenSSL's implementation.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// The digest of data as 64 lowercase hexadecimal digits.
std::string sha256_hex(std::string_view data);

}  // namespace rt
