// SPDX-License-Identifier: MIT
#pragma once

#include "browser/list_view/match_highlight_delegate.h"
#include "logic/controls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

// The logic's view of the window's single-line boxes, check box, option button and the
// function list's highlight.

class LineEditBox : public TextBox {
public:
    explicit LineEditBox(QLineEdit &edit) : m_edit(edit) {}
    QString text() const override { return m_edit.text(); }
    // QLineEdit reports textChanged only when the text really changes.
    void setText(const QString &text) override { m_edit.setText(text); }
    void setEnabled(bool enabled) override { m_edit.setEnabled(enabled); }

private:
    QLineEdit &m_edit;
};

class CheckBoxControl : public CheckBox {
public:
    explicit CheckBoxControl(const QCheckBox &box) : m_box(box) {}
    int value() const override { return m_box.isChecked() ? 1 : 0; }

private:
    const QCheckBox &m_box;
};

class RadioOption : public OptionButton {
public:
    explicit RadioOption(const QRadioButton &button) : m_button(button) {}
    bool isSelected() const override { return m_button.isChecked(); }

private:
    const QRadioButton &m_button;
};

// The highlight of a list whose rows its highlighting delegate draws.
class ListMatchHighlight : public MatchHighlight {
public:
    ListMatchHighlight(QAbstractItemView &list, MatchHighlightDelegate &delegate)
        : m_list(list)
        , m_delegate(delegate)
    {
    }
    void setBuiltBy(const std::optional<FunctionSearch> &search) override
    {
        m_delegate.setSearch(search);
        m_list.viewport()->update();
    }

private:
    QAbstractItemView &m_list;
    MatchHighlightDelegate &m_delegate;
};
