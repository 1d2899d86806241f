#include "hidStructInfoAll.h"

void registerHidStructInfoAll() {
    qRegisterMetaType<hidStructInfoAll>("hidStructInfoAll");
}
