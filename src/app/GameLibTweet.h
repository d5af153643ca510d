#pragma once

// The tweet button. The heroine's latest deed waits in the slot; sending it earns a lottery ticket.

#include <string_view>

namespace GameLib {

// Each replaces the pending text.
void SetTweetMessage(std::u16string_view text);
void SetTweet_Item(int item);
void SetTweet_Comp(int item);

// Opens the tweet page in the form that suits the running scene.
void TweetMessage();
// The pending text, or else the heroine's level. Saves the slot.
void TweetMessage_Game();
void TweetMessage_Title();
// Sends the text between the fixed head and foot.
void TweetMessage_(std::u16string_view text);

}  // namespace GameLib
