// The keyboard picture of every model shows its light on the screen: with Static chosen on the
// light tab of the device page, each key of the shown model's picture takes the light's colour, and
// the keys tab takes it off again. A model whose first key row is blank (VD49RGB) showed grey keys
// while its light ran: a blank cell's button kept the keys tab's look and held the preview.
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "ScreenGrab.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "keyboardButCustom.h"

#include <QAbstractButton>
#include <QDir>

#include <gtest/gtest.h>

namespace {

const char* const kModels[] = {"HW5370RGB", "T584BRGB",   "T637RGB",   "T41RGB",
                               "VD49RGB",   "PL215BTRGB", "Q28MVBTRGB"};

// The keys of the picture (cells without a key have no size and no code).
QList<keyboardButCustom*> pictureKeys() {
    QList<keyboardButCustom*> keys;
    for (keyboardButCustom* key : DDataManager::getInstance()->getKeyButtonList())
        if (key && key->getKeyCode() != 0 && !key->size().isEmpty())
            keys.append(key);
    return keys;
}

// The keys whose centre shows the light, a red well above green and blue (the new profile's Static
// is red), in the pixels the X server holds: nothing is painted again for the look.
int litOnScreen(const QWidget& page, const QList<keyboardButCustom*>& keys) {
    const QImage shot = grabServerPixels(page);
    int lit = 0;
    for (const keyboardButCustom* key : keys) {
        const QColor seen = shot.pixelColor(key->mapTo(&page, key->rect().center()));
        if (seen.red() > seen.green() + 60 && seen.red() > seen.blue() + 60)
            ++lit;
    }
    return lit;
}

} // namespace

TEST(ModelPictures, EveryModelsPictureShowsItsLight) {
    for (const char* model : kModels) {
        SCOPED_TRACE(model);
        QDir(DDataManager::getInstance()->getUserConfigDir() + "/" + model).removeRecursively();
        SimRig rig;
        ASSERT_TRUE(rig.add("w1", model));
        DDevicePage page;
        page.resize(1280, 715);
        page.show();
        ASSERT_TRUE(waitUntil([&] {
            return page.getCurrentLink() && !page.deviceList().hotPlugBusy() &&
                   !page.currentProfilePath().isEmpty();
        }));
        page.onCurIndexChangedMainPage(1);
        page.lightsPage()->findChild<QAbstractButton*>("toolButton_Static")->click();
        const QList<keyboardButCustom*> keys = pictureKeys();
        ASSERT_GT(keys.size(), 60);
        EXPECT_TRUE(waitUntil([&] { return litOnScreen(page, keys) == keys.size(); }))
            << litOnScreen(page, keys) << " of " << keys.size() << " keys show the light";
        // The keys tab shows the keys without their light.
        page.onCurIndexChangedMainPage(0);
        EXPECT_TRUE(waitUntil([&] { return litOnScreen(page, keys) == 0; }));
    }
}
