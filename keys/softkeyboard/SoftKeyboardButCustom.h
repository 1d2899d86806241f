// One key of the on-screen keyboard: it knows its key code and the text it was given, shows the
// key's label, and switches between a normal and a highlighted look by style sheet. The pointer
// over the key highlights it; leaving puts the normal look back unless the soft keyboard keeps the
// key picked (restore-on-leave off).
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QToolButton>

class SoftKeyboardButCustom : public QToolButton {
    Q_OBJECT
public:
    explicit SoftKeyboardButCustom(QWidget* parent = nullptr);
    ~SoftKeyboardButCustom() override;

    void setKeySize(int width, int height);
    // Keeps both unchanged (the getters return them) and shows the key's label: the translated
    // "Chinese" and "Korean/English" for 145 and 144, "Alt" for both Alt keys, the text otherwise;
    // in its short form where the whole does not fit the key at the row's text size, the whole
    // name then in the tip. The whole name is always the key's accessible name.
    void setKeyInfo(int keyDec, const QString& keyCharacter);
    // Each colour "r, g, b"; rebuilds both looks and shows the normal one.
    void setColors(const QString& textColor, const QString& accentColor, const QString& backgroundColor);
    void setSelectedLook(bool on);
    void setRestoreOnLeave(bool on) { m_restoreOnLeave = on; }

    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    bool isSelectedLook() const { return m_selected; }
    bool restoresOnLeave() const { return m_restoreOnLeave; }

    // The label a key code and text show as: a button text treats "&" as the mark of a shortcut
    // letter, so every one is doubled to be shown as it is.
    static QString labelFor(int keyDec, const QString& keyCharacter);
    // The label a key shows where its whole name does not fit, as read (no doubled "&"); empty for
    // a key without one.
    static QString shortLabelFor(int keyDec);

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The text size the label is shown in, in points: the row's, larger for a label of full-width
    // brackets.
    qreal labelPoints() const { return m_labelPoints; }

private:
    void applyLook(bool highlighted);
    void fitLabel();
    // The first of the candidate labels (each with "&" doubled) that fits the key, laid out.
    QString fittedLabel(const QStringList& candidates, qreal largest);
    QFont styledFont(qreal points);

    int m_keyDec = 0;
    QString m_keyCharacter;
    bool m_selected = false;
    bool m_restoreOnLeave = true;
    bool m_highlighted = false;
    QString m_highlightedColor;
    QString m_normalColor;
    QString m_backgroundStyle;
    QSize m_keySize;
    QString m_shownLabel;
    qreal m_labelPoints;
};
