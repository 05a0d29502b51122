/*
 * Builds the small knowledge base for every test of this fixture: the constructor writes each
 * answer file into the fixture's fresh working folder, and write and read reach those files by
 * name under "Data base/AI", so a test may replace or inspect one after construction.
 */
#include "tests/support/small_knowledge_base.h"

#include <utility>

namespace testing_support {

SmallKnowledgeBaseTest::SmallKnowledgeBaseTest() {
  // Words.Dat holds the greeting and farewell keys, the farewell reply ending in the exit marker;
  // Collection.Dat is given no lines.
  const std::pair<std::string, std::vector<std::string>> files[] = {
      {"Words.Dat", {"ПРИВЕТ^Здравствуй!;", "ПОКА^До встречи!;@"}},
      {"Begin.dat", {"Добрый день!"}},
      {"W1.Dat", {"Почему ты спрашиваешь?"}},
      {"W2.Dat", {"Понятно."}},
      {"Povtor.Dat", {"Ты это уже говорил."}},
      {"X.Dat", {"Не груби."}},
      {"BigString.Dat", {"Слишком длинно."}},
      {"CPUpvt.dat", {" Правда."}},
      {"Pause.Dat", {"Ты здесь?"}},
      {"AI.dat", {"Заголовок", "Думаю."}},
      {"Collection.Dat", {}},
      {"Log.dat", {"Прошлый разговор."}},
  };
  for (const auto& [name, lines] : files) write(name, lines);
}

void SmallKnowledgeBaseTest::write(const std::string& name,
                                   const std::vector<std::string>& utf8Lines) const {
  folder_.writeLines("Data base/AI/" + name, utf8Lines);
}

std::vector<std::string> SmallKnowledgeBaseTest::read(const std::string& name) const {
  return folder_.readLines("Data base/AI/" + name);
}

}  // namespace testing_support
