/*
 * Turns menu indices into costs, captions and description texts through bounds-checked lookups. An
 * index of -1, or any other index outside a table, gives cost 0 or empty text. The description
 * builders price one menu on its own by passing -1 for the other two arguments of CareCost.
 */
#include "training/care_costs.h"

#include <string_view>

#include "training/care_catalogue.h"

namespace zekra {

namespace {

template <class Table>
const CareOption* optionAt(const Table& table, Integer index) {
  // The negative test comes first, so a negative index returns before it is cast to an unsigned
  // size.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

template <class Table>
Integer costOf(const Table& table, Integer index) {
  const CareOption* option = optionAt(table, index);
  return option == nullptr ? Integer{0} : option->cost;
}

template <class Table>
std::string descriptionOf(const Table& table, Integer index) {
  const CareOption* option = optionAt(table, index);
  return option == nullptr ? std::string() : std::string(option->description);
}

template <class Captions>
std::string_view captionAt(const Captions& captions, Integer index) {
  if (index < 0 || static_cast<std::size_t>(index) >= captions.size()) return {};
  return captions[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view TrainingCaption(Integer menu) {
  const CareOption* option = optionAt(kTrainingMenuOptions, menu);
  return option == nullptr ? std::string_view() : option->caption;
}

std::string_view IntensityCaption(Integer intensity) {
  return captionAt(kIntensityCaptions, intensity);
}

std::string_view FeedCaption(Integer feed) {
  const CareOption* option = optionAt(kFeedOptions, feed);
  return option == nullptr ? std::string_view() : option->caption;
}

std::string_view FeedAmountCaption(Integer amount) {
  return captionAt(kFeedAmountCaptions, amount);
}

// The sum of the three table costs. For example, 集中特訓 (50) plus ケーキ (240) plus Hanabe (50) gives
// 340.
Integer CareCost(Integer training, Integer feed, Integer trainer) {
  return checked(costOf(kTrainingMenuOptions, training) + costOf(kFeedOptions, feed) +
                 costOf(kTrainerOptions, trainer));
}

std::string TrainingDescription(Integer menu) {
  // For example, menu 0 gives "主に、持久力と馬体調整。\r\nCost 8". std::to_string adds no leading blank,
  // unlike the Str used for LCost.
  return descriptionOf(kTrainingMenuOptions, menu) + "\r\nCost " +
         std::to_string(CareCost(menu, -1, -1));
}

std::string FeedDescription(Integer feed) {
  // No separator is added here, because the feed text already ends in "Cost".
  return descriptionOf(kFeedOptions, feed) + std::to_string(CareCost(-1, feed, -1));
}

std::string TrainerDescription(Integer trainer) {
  return descriptionOf(kTrainerOptions, trainer) + "\r\nCost " +
         std::to_string(CareCost(-1, -1, trainer));
}

}  // namespace zekra
