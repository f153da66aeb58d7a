#pragma once

#include <array>
#include <string>

#include "foal/foal_screen.h"
#include "state/integer_math.h"

namespace zekra {

// The naming page's text.
inline constexpr const char* kNamingText = "子馬が産まれました!!是非、名前を決めてあげてください。";

// Question q (1..10) as the page shows it, the horse's name put in where the
// question names it.
std::string QuestionText(Integer q, const std::string& name);

// The captions of the four answer buttons of question q (1..10).
const std::array<const char*, kAnswerChoices>& AnswerTexts(Integer q);

}  // namespace zekra
