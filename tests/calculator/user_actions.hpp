#pragma once

// What the user does to the calculator's controls in the window tests, and what a list shows.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>

inline void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Gives widget the focus as Tab would and presses key on it: Return, or the keypad's Enter.
inline void press_enter(QWidget* widget, Qt::Key key = Qt::Key_Return) {
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

// As when the user selects a field's text and pastes over it.
inline void paste_over(QLineEdit* field, const QString& text) {
    field->selectAll();
    field->insert(text);
}

// Picks the entry at index from a drop-down list by keyboard.
inline void pick(QComboBox* list, int index) {
    list->setFocus();
    while (list->currentIndex() < index) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

inline void select_entry(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

inline QStringList entries_of(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        entries.append(list.itemText(i));
    }
    return entries;
}

inline QStringList entries_of(const QListWidget& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        entries.append(list.item(i)->text());
    }
    return entries;
}
