#pragma once
// stats of boltomir-kb: the three numbers of the main window's "&Подробнее о базе:" menu,
// computed by the window's own statistics job on the "Data base" below the current folder.
#include <string>
#include <vector>

namespace kbtool {

/// The captions as the menu shows them once the job has run ("Входящие выражения: [1234]", the
/// accelerator marks dropped), UTF-8. Throws base::Error ("Cannot open file Data base\AI\...")
/// when a file cannot be read.
std::vector<std::string> statisticsCaptions();

}  // namespace kbtool
