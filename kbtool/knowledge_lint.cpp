#include "kbtool/knowledge_lint.h"

namespace kbtool {

std::vector<LintFinding> lintKnowledgeBase(const std::filesystem::path&, const LintOptions&) {
  return {};
}

std::string formatLintFinding(const LintFinding& finding) {
  return finding.file + ":" + std::to_string(finding.line) + ": " +
         (finding.fault ? "fault: " : "warning: ") + finding.why +
         (finding.fix.empty() ? "" : " (fix: " + finding.fix + ")");
}

}  // namespace kbtool
