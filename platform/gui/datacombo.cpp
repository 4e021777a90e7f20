// The data-bound combo box over a plain list model, filled in one reset.
#include "platform/gui/datacombo.h"

#include "platform/db/recordset.h"

#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

#include <vector>

namespace plat {

class DataComboModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(texts.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(texts.size()))
            return QVariant();
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return texts[size_t(index.row())];
        if (role == Qt::UserRole)
            return keys[size_t(index.row())];
        return QVariant();
    }

    void replace(std::vector<QString> t, std::vector<QVariant> k)
    {
        beginResetModel();
        texts = std::move(t);
        keys = std::move(k);
        endResetModel();
    }

    std::vector<QString> texts;
    std::vector<QVariant> keys;
};

namespace {

bool sameKey(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return false;
    if (a.typeId() == b.typeId())
        return a == b;
    // A key given as text or as a number of another width is the same key.
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

} // namespace

DataCombo::DataCombo(QWidget *parent) : QComboBox(parent), model_(new DataComboModel(this))
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Measuring every entry for the size hint would read and lay out the whole list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    setModel(model_);
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    setCurrentIndex(-1);
    setMouseTracking(true);
    // Connected before any handler: a text change that comes with a newly
    // current row showing its own text is a choice, and what stood there
    // before is kept; a choice that leaves the text keeps that text.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString &shown) {
        const int row = currentIndex();
        if (row != settledRow_ && row >= 0 && row < int(model_->texts.size()) && model_->texts[size_t(row)] == shown)
            textBeforeChoice_ = settledText_;
        settledText_ = shown;
        settledRow_ = row;
    });
    // Connected before any handler, so that Click finds the new key.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row != settledRow_) {
            textBeforeChoice_ = text();
            settledRow_ = row;
        }
        const bool valid = row >= 0 && row < int(model_->keys.size());
        chosenKey_ = valid ? model_->keys[size_t(row)] : QVariant();
        chosenText_ = valid ? model_->texts[size_t(row)] : QString();
        unlistedKey_ = QVariant();
        emit rowChosen();
    });
    // The row already chosen, picked again from the list, changes no index
    // but is a choice all the same.
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (row >= 0 && row == popupIndex_) {
            textBeforeChoice_ = text();
            emit rowChosen();
        }
        popupIndex_ = -1;
    });
}

DataCombo::~DataCombo() = default;

void DataCombo::setRowSource(const db::Database &db, const QString &sql, const QVariantList &params)
{
    db_ = db;
    sql_ = sql.trimmed();
    // The query is also used as a subquery: a closing semicolon goes.
    while (sql_.endsWith(QLatin1Char(';')))
        sql_ = sql_.chopped(1).trimmed();
    params_ = params;
    hasQuery_ = true;
    loaded_ = false;
}

void DataCombo::setRows(const QList<std::pair<QString, QVariant>> &rows)
{
    hasQuery_ = false;
    std::vector<QString> texts;
    std::vector<QVariant> keys;
    texts.reserve(size_t(rows.size()));
    keys.reserve(size_t(rows.size()));
    for (const auto &[t, k] : rows) {
        texts.push_back(t);
        keys.push_back(k);
    }
    const QString shown = text();
    {
        const QSignalBlocker blocker(this);
        model_->replace(std::move(texts), std::move(keys));
        setCurrentIndex(-1);
        setEditText(shown);
    }
    settledRow_ = -1;
    loaded_ = true;
}

void DataCombo::setListField(const QString &field)
{
    listField_ = field;
    if (hasQuery_)
        loaded_ = false;
}

void DataCombo::setBoundColumn(const QString &field)
{
    boundColumn_ = field;
    if (hasQuery_)
        loaded_ = false;
}

void DataCombo::refresh()
{
    if (hasQuery_)
        loaded_ = false;
}

void DataCombo::ensureLoaded()
{
    if (loaded_)
        return;
    db::Recordset rs = db_.openRecordset(sql_, params_);
    const int shownColumn = listField_.isEmpty() ? 0 : rs.fieldIndex(listField_);
    const int keyColumn = boundColumn_.isEmpty() ? 0 : rs.fieldIndex(boundColumn_);
    std::vector<QString> texts;
    std::vector<QVariant> keys;
    texts.reserve(size_t(rs.recordCount()));
    keys.reserve(size_t(rs.recordCount()));
    if (shownColumn >= 0 && keyColumn >= 0) {
        for (; !rs.eof(); rs.moveNext()) {
            const QVariant shown = rs.value(shownColumn);
            texts.push_back(shown.isNull() ? QString() : shown.toString());
            keys.push_back(rs.value(keyColumn));
        }
    }
    rs.close();
    // The text and the chosen row survive the reset; no handler runs.
    const QString shown = text();
    const QVariant key = chosenKey_;
    {
        const QSignalBlocker blocker(this);
        model_->replace(std::move(texts), std::move(keys));
        int row = -1;
        if (!key.isNull())
            for (size_t i = 0; i < model_->keys.size(); ++i)
                if (sameKey(model_->keys[i], key) && model_->texts[i] == shown) {
                    row = int(i);
                    break;
                }
        setCurrentIndex(row);
        setEditText(shown);
    }
    settledRow_ = currentIndex();
    loaded_ = true;
}

QString DataCombo::text() const
{
    return currentText();
}

void DataCombo::setText(const QString &t)
{
    if (currentText() != t)
        setEditText(t);
}

QVariant DataCombo::boundText()
{
    if (!unlistedKey_.isNull()) {
        if (text() == unlistedText_)
            return unlistedKey_;
        unlistedKey_ = QVariant();
    }
    // A row chosen before the rows were read still shows its own text.
    if (!loaded_ && !chosenKey_.isNull() && text() == chosenText_)
        return chosenKey_;
    if (!loaded_ && text().isEmpty())
        return QVariant();
    ensureLoaded();
    const QString shown = text();
    const int current = currentIndex();
    if (current >= 0 && current < int(model_->texts.size()) && model_->texts[size_t(current)] == shown)
        return model_->keys[size_t(current)];
    if (shown.isEmpty())
        return QVariant();
    for (size_t i = 0; i < model_->texts.size(); ++i)
        if (model_->texts[i].compare(shown, Qt::CaseInsensitive) == 0)
            return model_->keys[i];
    return QVariant();
}

void DataCombo::setUnlistedKey(const QVariant &key)
{
    {
        const QSignalBlocker blocker(this);
        const QString shown = text();
        setCurrentIndex(-1);
        setEditText(shown);
    }
    settledRow_ = -1;
    chosenKey_ = QVariant();
    chosenText_.clear();
    unlistedKey_ = key;
    unlistedText_ = text();
}

void DataCombo::setBoundText(const QVariant &key)
{
    unlistedKey_ = QVariant();
    if (!loaded_ && !listField_.isEmpty() && !boundColumn_.isEmpty()) {
        // Only the row with that key is read.
        QVariant shown;
        QVariant found;
        if (!key.isNull()) {
            db::Recordset rs = db_.openRecordset(QStringLiteral("SELECT \"%1\", \"%2\" FROM (%3) WHERE \"%2\" = ? LIMIT 1")
                                                     .arg(QString(listField_).replace(QLatin1Char('"'), QStringLiteral("\"\"")),
                                                          QString(boundColumn_).replace(QLatin1Char('"'), QStringLiteral("\"\"")),
                                                          sql_),
                                                 params_ + QVariantList{key});
            if (!rs.eof()) {
                shown = rs.value(0);
                found = rs.value(1);
            }
        }
        const QString before = text();
        {
            const QSignalBlocker blocker(this);
            setCurrentIndex(-1);
        }
        chosenKey_ = found;
        chosenText_ = found.isNull() ? QString() : (shown.isNull() ? QString() : shown.toString());
        settledRow_ = -1;
        setText(chosenText_);
        textBeforeChoice_ = before;
        if (!found.isNull())
            emit rowChosen();
        return;
    }
    ensureLoaded();
    int row = -1;
    for (size_t i = 0; i < model_->keys.size(); ++i)
        if (sameKey(model_->keys[i], key)) {
            row = int(i);
            break;
        }
    chosenKey_ = row >= 0 ? model_->keys[size_t(row)] : QVariant();
    if (row < 0) {
        setCurrentIndex(-1);
        setText(QString());
        return;
    }
    if (currentIndex() == row) {
        // The same row again: its text comes back when it was edited.
        setText(model_->texts[size_t(row)]);
        return;
    }
    setCurrentIndex(row);
}

int DataCombo::selStart() const
{
    return lineEdit() ? (lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition())
                      : 0;
}

void DataCombo::setSelStart(int start)
{
    if (lineEdit())
        lineEdit()->setCursorPosition(start);
}

int DataCombo::selLength() const
{
    return lineEdit() ? int(lineEdit()->selectedText().size()) : 0;
}

void DataCombo::setSelLength(int length)
{
    if (!lineEdit())
        return;
    const int start = lineEdit()->cursorPosition();
    lineEdit()->setSelection(start, length);
}

int DataCombo::rowCount()
{
    ensureLoaded();
    return int(model_->texts.size());
}

QString DataCombo::rowText(int row)
{
    ensureLoaded();
    return row >= 0 && row < int(model_->texts.size()) ? model_->texts[size_t(row)] : QString();
}

QVariant DataCombo::rowKey(int row)
{
    ensureLoaded();
    return row >= 0 && row < int(model_->keys.size()) ? model_->keys[size_t(row)] : QVariant();
}

bool DataCombo::rowsLoaded() const
{
    return loaded_;
}

void DataCombo::showPopup()
{
    ensureLoaded();
    popupIndex_ = currentIndex();
    QComboBox::showPopup();
}

} // namespace plat
