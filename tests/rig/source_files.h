// Files of the source tree that tests hold the code to: the shipped data, and the examples of the documents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kotra::rig {

// A file of data/.
std::string ShippedFile(std::string_view name);

// The lines of the fenced block that "```text <name>" opens in docs/<document>; none when the document has no
// such block.
std::vector<std::string> DocumentedExample(std::string_view document, std::string_view name);

}  // namespace kotra::rig
