#include "tests/support/small_knowledge_base.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

void writeSmallKnowledgeBase(const WorkingFolder& folder) {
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
  for (const auto& [name, lines] : files) folder.writeLines("Data base/AI/" + name, lines);
}

}  // namespace testing_support
