// A name field that takes no more of a name than its store keeps. Stores keep names to a number of
// UTF-8 bytes; a field counts characters, and a name the field showed whole was stored cut. The
// field refuses an edit that would pass the limit, whole, so nothing typed is lost later without a
// word and no character is split.
#pragma once

#include <QString>
#include <QValidator>

class NameFieldValidator : public QValidator {
    Q_OBJECT
public:
    // maxBytes: the most UTF-8 bytes the store keeps of a name.
    explicit NameFieldValidator(int maxBytes, QObject* parent = nullptr);

    // Acceptable while the name's UTF-8 fits, Invalid otherwise (the field keeps its text).
    State validate(QString& input, int& pos) const override;

    static bool fits(const QString& name, int maxBytes);
    // The longest start of the name that fits, ending between two characters as a reader sees them
    // (a letter and its accents stay together): for a name that did not come through a field.
    static QString cut(const QString& name, int maxBytes);

private:
    int m_maxBytes;
};
