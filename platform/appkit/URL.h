// File addresses: a path as a "file://" address (bytes outside the unreserved
// set and "/" percent-encoded), and back.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace appkit {

std::string fileURLWithPath(const std::filesystem::path& path);
// The path of a "file://" address; nothing for another scheme.
std::optional<std::filesystem::path> pathOfFileURL(std::string_view url);

}  // namespace appkit
