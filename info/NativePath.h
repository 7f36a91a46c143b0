#pragma once

#include <QString>

#include <filesystem>

// A path as the operating system names the file, every character kept, and back; a
// name that is not UTF-8 keeps its bytes (PathFromBytes).
std::filesystem::path NativePath(const QString& path);
QString NativePathText(const std::filesystem::path& path);
