/*
 * Hashes a block of bytes with OpenSSL's one-shot digest call and spells the result in
 * hexadecimal, throwing if OpenSSL reports failure.
 */
#include "platform/sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace rt {

std::string sha256_hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * size);
  for (unsigned int k = 0; k < size; ++k) {
    // High half first: byte 0xa5 gives "a", then "5".
    hex.push_back(kHex[digest[k] >> 4]);
    hex.push_back(kHex[digest[k] & 15]);
  }
  return hex;
}

}  // namespace rt
