#include "LightTickPeriods.h"

namespace {
const int kFive[] = {28, 24, 16, 12, 8};
const int kTen[] = {28, 26, 24, 22, 20, 17, 14, 12, 10, 8};

template <int N> int pick(const int (&table)[N], int index) {
    return table[index < 0 ? 0 : (index >= N ? N - 1 : index)];
}
} // namespace

int LightTickPeriods::keyboardPeriod(int speedMax, int speedIndex) {
    return speedMax <= 4 ? pick(kFive, speedIndex) : pick(kTen, speedIndex);
}

int LightTickPeriods::sidePeriod(int speedMax, int speedIndex) {
    return speedMax == 4 ? pick(kFive, speedIndex) : pick(kTen, speedIndex);
}
