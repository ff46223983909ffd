// The text of the cluster link, whose 7-bit set has the Finnish and Swedish letters in place of { [ \ |.
#pragma once

#include <string>
#include <string_view>

#include "logger/state.h"
#include "platform/key.h"

namespace kotra::logger {

constexpr char CursorLeft = '\x1d';

// A function key sends its macro as a line, and any other key without a character a zero byte and its scan
// code.
std::string BytesToSend(Key key, const TerminalMacros& macros);

// Received bytes for the screen: with their national letters, CursorLeft for a backspace, and no line feeds.
std::string CleanTerminalText(std::string text);

}  // namespace kotra::logger
