#pragma once

#include <QString>

#include <string_view>

// The English name of an ISO 639-2 code; empty for an empty or unknown code.
QString LanguageName(std::string_view code);
