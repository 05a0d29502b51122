/*
 * Holds the two fixed fragment lists, written as UTF-8 literals and converted to cp1251 on the
 * first call of each list's function, and searches a prepared phrase for them in list order. The
 * insult list also drives InsultFilter, which answers a hit from X.Dat and records the phrase in
 * Collection.Dat.
 */
#include "engine/phrase_filters.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "base/cp1251.h"

namespace engine {

namespace {

// Keeps the literals' order, since firstFragment reports the first hit in list order.
std::vector<std::string> toCp1251(std::initializer_list<std::string_view> fragments) {
  std::vector<std::string> converted;
  converted.reserve(fragments.size());
  for (const auto fragment : fragments) converted.push_back(base::utf8ToCp1251(fragment));
  return converted;
}

}  // namespace

// Several entries repeat one stem with different trailing blanks or signs. The match includes
// those characters, so the stem followed by a letter is no hit.
const std::vector<std::string>& Cenzura() {
  // This is a function-local static: it is converted on the first call only, and the language
  // makes concurrent first calls wait for that one initialisation.
  static const std::vector<std::string> fragments = toCp1251({
      " ЛОХ",       " ТРУС ",    " ТРУС,",    " ТРУС.",        " ТРУС!",  " ХАМ",     "АЛКАШ",
      "БЕЗ МОЗГОВ", "БЕЗМОЗГЛ",  "БЕСТОЛКОВ", "БЕСТОЛОЧЬ",     "БЛУДЛИВ", "БЛУДНИЦА", "БЛЯ ",
      "БЛЯ,",       "БЛЯ.",      "БЛЯ!",      "БЛЯ?",          "БЛЯДИ",   "БЛЯДЬ",    "БОЛВАН",
      "ВОНЮЧКА",    "ВЫРОДК",    "ВЫРОДОК",   "ГАД ",          "ГАД,",    "ГАД.",     "ГАД!",
      "ГАДИН",      "ДОДИК",     "ДРОЧУН",    "ЖЕРТВА АБОРТА", "ЖМУРИК",  "ЕБАТЬ",    "ЕБЛАН",
      "ЕБЛО",       "ДЕБИЛ",     "ДУРА",      "ДУРЕНЬ",        "ДУРИК",   "ДУРОЙ",    "ДУРОЧ",
      "ДУРЫ",       "КУРТИЗАН",  "МАНДА",     "МАНДЮ",         "МРАЗЬ",   "МУДАК",    "МУДИЛ",
      "МУДАЗВОН",   "МУДАЕБ",    "МУДАЁБ",    "МУДОЗВОН",      "МУРЛО",   "НЕДОНОСК", "НЕДОНОСОК",
      "НЕДОУМ",     "ОТСОСИ",    "ПАДЛ",      "ПОДЛ",          "ПИЗД",    "ПОДОН",    "ПРИДУРОК",
      "ПРОСТИТНЯ",  "ПРОСТИТУТ", "ПЬЯНЬ",     "СЛАБОУМН",      "СЛИЗНЯ",  "СУКА",     "СУКИ",
      "СУКУ",       "СУЧАРА",    "СУЧКА",     "СУЧКИ",         "СУЧОК",   "ТВАРЬ",    "ТЕБЯ СОТРУ",
      "ТРАХАТЬ",    "ТРАХНУТ",   "ТУПОЙ",     "УБЛЮД",         "УЁБИЩ",   "УПЫР",     "УРОД",
      "ХЕР ",       "ХЕР,",      "ХЕР.",      "ХЕР!",          "ХЕР?",    "ХУИ",      "ХУЙ",
      "ЧМО",        "ЧУРБАН",    "ЧУРК",      "ШАЛАВА",        "ШАЛАВКА", "ШЛЮХА",    "ШЛЮШ",
      "Я СОТРУ",
  });
  return fragments;
}

const std::vector<std::string>& Filter_nr() {
  // Built the same way as Cenzura, on its own first call.
  static const std::vector<std::string> fragments = toCp1251({
      "FUCK",       " ЕБУ",      " ИМЯ",       " ЛЕТ",    "АНАНИР",     "АНОНИР",       "В ТУАЛЕТ",
      "ВИДЕ",       "ВИЖУ",      "ВОЛОС",      "ГОВОРЮ",  "ДЕМОНТИРУЮ", "ДРОЧА",        "ДРОЧИ",
      "ДРОЧУ",      "ДЫШАТЬ",    "ДЫШУ",       "ЕБАТЬ",   "ЖАРКО",      "ЖИВ",          "ЖИЗН",
      "ЖОП",        "ЖРАТЬ",     "ЗАЕБА",      "ЗВАТЬ",   "ЗОВУТ",      "ИГРАЕМ",       "ИГРАТЬ",
      "ИГРАЮ",      "ИЗ ПЛОТИ",  "ИМЯ ",       "КАКАТЬ",  "КРОВЬ",      "КУШАТЬ",       "ЛЕТ ",
      "ЛЕТАТЬ",     "ЛЕТЕТЬ",    "ЛЮБИЛ",      "ЛЮБЛЮ",   "МАМА",       "МАМОЙ",        "МАМОЧК",
      "МАМУ",       "МАСТУРБИР", "МЕНЯ ЗОВУТ", "НАДРАЧИ", "НЕ ПРОГА",   "НЕ ПРОГРАММА", "НЕ РОБОТ",
      "НОГА",       "НОГИ",      "ОРГАН",      "ПАПА",    "ПАПОЙ",      "ПАПОЧК",       "ПАПУ",
      "ПЕРЕДЕЛАТЬ", "ПЕТЬ",      "ПИСАТЬ",     "ПИСЬ",    "ПИСЯ",       "ПИТЬ",         "ПОБЕЖАЛ",
      "ПОГОД",      "ПОДОЖДИ",   "ПОДРАЧИВА",  "ПОЕБА",   "ПОЁБЫ",      "ПОЙДЁМ",       "ПОПА",
      "ПОПК",       "ПОШЛИ",     "ПРОГРАММОЙ", "РОДИЛ",   "РОДИТЕЛ",    "РОДСТВЕННИК",  "РОЖДЁН",
      "РУКА",       "РУКИ",      "СЛЫША",      "СЛЫШИ",   "СЛЫШУ",      "СМОТРЮ",       "СОТРУ",
      "СПАЛ",       "СПАТЬ",     "СПЛЮ",       "ТЕЛО",    "УДАЛЮ",      "УМРУ",         "УСТАЛ",
      "УСТАЮ",      "УХОЖУ",     "ХОДИТЬ",     "ХОЛОДНО", "ХОЧУ",       "ЧЕЛОВЕК",      "ЧУВСТВО",
      "ЧУВСТВУЮ",   "ШЕРСТ",
  });
  return fragments;
}

std::optional<std::string_view> firstFragment(const std::vector<std::string>& fragments,
                                              const PreparedPhrase& phrase) {
  // Any position found counts as a hit, including the start of the phrase, because the optional
  // itself is tested rather than its value.
  const auto found =
      std::find_if(fragments.begin(), fragments.end(),
                   [&phrase](const std::string& fragment) { return phrase.find(fragment); });
  if (found == fragments.end()) return std::nullopt;
  // The view points into the static list, so it stays valid for the rest of the run.
  return *found;
}

bool holdsFragment(const std::vector<std::string>& fragments, const PreparedPhrase& phrase) {
  return firstFragment(fragments, phrase).has_value();
}

bool InsultFilter::answerInsult(const PreparedPhrase& phrase) {
  // Nothing is read or written when no fragment is found.
  if (!holdsFragment(Cenzura(), phrase)) return false;
  // The pick comes before the append, so a failed pick leaves Collection.Dat as it was, while a
  // failed append leaves CpuPhrase already set.
  state_.CpuPhrase = files_.pick(files::kX);
  KnowledgeFiles::append(files::kCollection, ">>> " + state_.UserPhrase);
  return true;
}

}  // namespace engine
