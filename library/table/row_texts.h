// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// Texts that a list shows by number, each made when a row shows it: a list of a million
// names then costs no string per name.
class RowTexts {
public:
    virtual ~RowTexts() = default;
    virtual int count() const = 0;
    // 0 <= index < count().
    virtual QString text(int index) const = 0;
};

// Texts already made.
class StringListTexts : public RowTexts {
public:
    explicit StringListTexts(QStringList texts) : m_texts(std::move(texts)) {}

    int count() const override { return static_cast<int>(m_texts.size()); }
    QString text(int index) const override { return m_texts[index]; }

private:
    QStringList m_texts;
};
