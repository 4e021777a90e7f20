// The data-bound combo box: an editable combo whose list comes from a query
// (its row source), showing one column (the list field) and keeping the key
// of another (the bound column). Choosing a row sets the text and the bound
// value together; setting the bound value chooses the row with that key.
//
// The rows are read when they are first needed (the list opens, a bound
// value is set or read, a row is asked for), not when the row source is set
// or refreshed, so that a window with a list of tens of thousands of
// addresses opens without waiting for it. Its events are those of
// controlevents.h: Change (the text changes, typed or written), Click (a row
// is chosen, by the user or by code), DblClick, GotFocus, LostFocus, the key
// and mouse events and Validate.
#pragma once

#include "platform/db/database.h"

#include <QComboBox>
#include <QList>
#include <QString>
#include <QVariant>

namespace plat {

class DataComboModel;

class DataCombo : public QComboBox {
    Q_OBJECT

public:
    explicit DataCombo(QWidget *parent = nullptr);
    ~DataCombo() override;

    // The row source: the query and its bound parameters on db. Nothing is
    // read yet; the current text stays.
    void setRowSource(const db::Database &db, const QString &sql, const QVariantList &params = QVariantList());
    // Rows given directly instead of by a query (shown text, key).
    void setRows(const QList<std::pair<QString, QVariant>> &rows);
    // The names of the shown column and of the bound column of the query's
    // result (compared without regard to case). Without a list field the
    // first column is shown; without a bound column the first is bound.
    void setListField(const QString &field);
    void setBoundColumn(const QString &field);

    // Reads the row source again at the next need (VB's Refresh). The text
    // stays; the chosen row is looked up again by its key. Errors of the
    // query (plat::VbError) reach the caller of the access that reads it.
    void refresh();

    // The text shown in the edit field (VB's Text) and writing it (runs
    // Change when it differs; chooses no row).
    QString text() const;
    void setText(const QString &text);

    // The key of the chosen row: the current row when the text is still its
    // shown text, else the first row whose shown text equals the text
    // without regard to case; an invalid QVariant (Null) when there is none.
    QVariant boundText();
    // Chooses the first row with that key, text and row together: runs
    // Change (when the text differs), then Click, as a row chosen from the
    // list does. A key no row has clears the text and the choice. While the
    // rows are not read yet, only the row with that key is looked up (the
    // row source with a list field and a bound column is then queried for
    // it), so that showing a stored record does not read the whole list.
    // Errors of the query reach the caller.
    void setBoundText(const QVariant &key);
    // A key that no row has, given while the text stays (VB's BoundText set
    // to a value outside the list): no row is chosen, and boundText()
    // returns the key until the text changes or a row is chosen. Runs no
    // handler.
    void setUnlistedKey(const QVariant &key);
    // The text the box showed before its latest row choice: inside the
    // Click of a choice, what was there before the chosen row's text
    // replaced it (typed or written), so that a window can tell what it
    // held before the user chose another row.
    QString textBeforeChoice() const { return textBeforeChoice_; }

    // The selection of the edit field (VB's SelStart and SelLength).
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);

    // The rows of the list, reading them when needed.
    int rowCount();
    QString rowText(int row);
    QVariant rowKey(int row);
    // Whether the rows are currently read (for tests of the lazy reading).
    bool rowsLoaded() const;

    void showPopup() override;

signals:
    // A row was chosen (by the user, by setBoundText or by the index; also
    // the row already chosen, picked again from the open list): VB's Click
    // of the combo. controlevents.h runs the Click handler on it.
    void rowChosen();

private:
    void ensureLoaded();

    DataComboModel *model_;
    db::Database db_;
    QString sql_;
    QVariantList params_;
    QString listField_;
    QString boundColumn_;
    bool hasQuery_ = false;
    bool loaded_ = true;
    QVariant chosenKey_;
    QString chosenText_;
    QVariant unlistedKey_;
    QString unlistedText_;
    int popupIndex_ = -1;
    // The text as it stood after its latest change and the row current then.
    QString settledText_;
    int settledRow_ = -1;
    QString textBeforeChoice_;
};

} // namespace plat
