// Which custom light holds which of the keyboard's two device slots, and what ticking a row's
// "Using" box does to them. Plain data, so the list only applies the outcome.
#pragma once

#include <QList>
#include <QString>

class CustomLightSlots {
public:
    struct Light {
        QString index;
        bool using_ = false; // stored as "Using"
        int slot = -1;       // 0, 1 or -1
    };

    // A tick of the row at position ticking. What it does:
    struct Move {
        int slot = -1;        // the slot the ticked light takes; it becomes the current slot
        QList<int> displaced; // rows that give the slot up (stored "UnUsing", -1)
    };
    // The ticked light takes the current slot (-1 counts as 0, anything but 0 as 1) when both slots
    // are held, displacing whoever holds it; with a slot free it takes the current one if that is
    // free, else the other. Rows in use with a slot other than 0 and 1 hold none.
    static Move tick(const QList<Light>& lights, int ticking, int currentSlot);
};
