/*
 * Builds the player's failure message by testing the exception's dynamic type, overflow first and
 * then record-file errors, and appends failure.what() in brackets.
 */
#include "game/failure_text.h"

#include "state/integer_math.h"
#include "state/record_file.h"

namespace zekra {

namespace {

const char* KindOf(const std::exception& failure) {
  if (dynamic_cast<const OverflowError*>(&failure) != nullptr) {
    return "馬のデータの値が大きすぎます。";
  }
  if (dynamic_cast<const RecordFileError*>(&failure) != nullptr) {
    return "ファイルを読み書きできませんでした。";
  }
  return "思わぬ誤りが起きました。";
}

}  // namespace

std::string FailureMessage(const std::string& what, const std::exception& failure) {
  return what + KindOf(failure) + "\r\n(" + failure.what() + ")";
}

}  // namespace zekra
