// The saved game's seal: SHA-256 as published, and a sealed file refused after any change of any
// one of its bytes.
#include <gtest/gtest.h>

#include <string>

#include "platform/save_file.h"
#include "platform/sha256.h"

namespace rt {
namespace {

TEST(Sha256, MatchesThePublishedTestVectors) {
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes leave no room in a 64-byte block for the padding and the length, so the digest
  // needs a second block.
  EXPECT_EQ(sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes are exactly 15,625 blocks, so the padding takes a block of its own.
  EXPECT_EQ(sha256_hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(SaveFile, ASealedStateComesBackAsItWasWritten) {
  const std::string state = R"({"format":"cricket-savegame","version":2,"frame":12})";
  std::string back;
  EXPECT_EQ(unseal_saved_game(seal_saved_game(state), back), Unsealed::Whole);
  EXPECT_EQ(back, state);
}

TEST(SaveFile, EveryChangeOfEveryByteIsDamage) {
  // Unsealing never parses the text under a good header, so this state needs no format or version.
  const std::string sealed = seal_saved_game(R"({"frame":12,"rng":"5 6 7","x":[1.5,-2]})");
  for (size_t at = 0; at < sealed.size(); ++at) {
    // Deltas 1 to 255 reach every other value of the byte, wrapping round: 97 + 200 gives 297,
    // kept as 41. Delta 0 would leave the file whole.
    for (int delta = 1; delta < 256; ++delta) {
      std::string changed = sealed;
      changed[at] = static_cast<char>((static_cast<unsigned char>(sealed[at]) + delta) & 0xff);
      // Filled beforehand, so that a refusal that wrote to the output would show.
      std::string back = "untouched";
      ASSERT_EQ(unseal_saved_game(changed, back), Unsealed::Damaged) << "byte " << at << " + " << delta;
      ASSERT_EQ(back, "untouched");
    }
  }
}

TEST(SaveFile, OnlyAStateOfTheFirstVersionIsTakenForAnOlderSave) {
  std::string back;
  EXPECT_EQ(unseal_saved_game(R"({"format":"cricket-savegame","version":1,"frame":3})", back),
            Unsealed::OlderVersion);
  // A bare state is taken for an older save only at version 1; from version 2 on the header must
  // be there.
  EXPECT_EQ(unseal_saved_game(R"({"format":"cricket-savegame","version":2,"frame":3})", back),
            Unsealed::Damaged);
  EXPECT_EQ(unseal_saved_game(R"({"format":"another game","version":1})", back), Unsealed::Damaged);
}

}  // namespace
}  // namespace rt
