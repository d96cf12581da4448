// The PDF file a headless run writes. It is written whole under a scratch name beside the
// target, synced to disk, and only then takes the target's name, so the target holds either
// the PDF it held before or the whole new one, never a part of one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

class QPrinter;

namespace reportapp {

// Paints the PDF with `draw`, on a printer set to write a PDF file, into `target`. Answers
// what went wrong, in words that follow "cannot write the PDF file <target>: ", or an empty
// text when the PDF is in place. Nothing but the target is left changed.
std::string writePdfFile(const std::filesystem::path& target,
                         const std::function<void(QPrinter&)>& draw);

} // namespace reportapp
