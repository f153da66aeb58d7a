/*
 * Holds the ten questions' texts and answer captions, and builds a page's text from them with the
 * horse's name spliced in where a question names it. Both lookups take question numbers 1 to 10.
 */
#include "foal/questionnaire.h"

namespace zekra {

namespace {

// Questions 5 and 7 to 10 have a null afterName and show beforeName alone.
struct Question {
  // The name goes between the two parts; a question that does not name the
  // horse has no second part.
  const char* beforeName;
  const char* afterName;
  std::array<const char*, kAnswerChoices> answers;
};

// clang-format off
const std::array<Question, kQuestionCount> kQuestions = {{
    {"ある日、", "が軽い怪我してしまいました。その原因は？",
     {"子馬が元気過ぎた為", "他の子馬と喧嘩", "あなたのミス", "部下のミス"}},
    {"", "が、なかなか帰ってきません。あなたはどこを探しますか？",
     {"よく連れて歩いた北の丘", "よく水を飲みにいった東の川辺", "よく森林浴をした西の森",
      "よく走り回った南の野原"}},
    {"今日の", "は、元気がありません･･･。どうやって元気付けますか？",
     {"珍しい飼葉を用意する", "撫でて励ます", "黙って近くにいる", "叱ってかつ入れをする"}},
    {"ある雷雨の夜、", "が怯えています。あなたのとった行動は？",
     {"一晩中そばに付いている", "他の馬と公平に見守る", "時折様子を見に来る", "特に何もしない"}},
    {"この馬の成長を祈願しに行きます。どこに向かいますか？", nullptr,
     {"北の祠", "東の星空", "西の神木", "南の大岩"}},
    {"そろそろ", "の調教を始めます。あなたが一番に気を使う事はなんですか？",
     {"怪我", "馬の機嫌", "馬の調子", "調教の質"}},
    {"今日は初めての調教を行いました。何を行いましたか？", nullptr,
     {"ウッドチップの慣らし", "ダートの慣らし", "障害の基礎調教", "引き調教"}},
    {"軽めの調教を行いましたが、まだ走りたがっています。貴方の判断は？", nullptr,
     {"どんどん走らせる", "あと１回だけ走らせる", "代わりに散歩に行かせる", "走らせない"}},
    {"日頃の調教に疲れてしまったようです。どうやって疲れを取りますか？", nullptr,
     {"明日の調教を休みにする", "調教メニューを軽目にする", "マッサージを十分に行う",
      "甘いものを食べさせる"}},
    {"最後に、あなたはこの馬に何を期待しますか？", nullptr,
     {"海のような優しさ", "空のような広い心", "風のようなりりしさ", "大地のような力強さ"}},
}};
// clang-format on

const Question& question(Integer q) { return kQuestions.at(static_cast<std::size_t>(q - 1)); }

}  // namespace

std::string QuestionText(Integer q, const std::string& name) {
  // question(q) indexes q − 1 with at(), so a q of 0 or 11 throws out_of_range.
  const Question& asked = question(q);
  // Example: question 2's empty first part with the name X gives X followed by the second part.
  if (asked.afterName == nullptr) return asked.beforeName;
  return asked.beforeName + name + asked.afterName;
}

const std::array<const char*, kAnswerChoices>& AnswerTexts(Integer q) {
  return question(q).answers;
}

}  // namespace zekra
