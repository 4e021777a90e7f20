#include "main/masterdata/mwstlistenfeld.h"

#include "common/transaktion.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace stavenor {

namespace {

// The box's error trap: the description, information icon, FensterTitel.
template <typename F> void falle(F &&f)
{
    try {
        f();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

QString schlüsselText(const QVariant &schluessel)
{
    if (!schluessel.isValid() || schluessel.isNull() || schluessel.toString().isEmpty())
        return QString();
    return QString::number(qint32(plat::Val(schluessel.toString())));
}

} // namespace

std::optional<double> SteuersatzLesen(const QString &text)
{
    const std::optional<double> satz = AnzeigeZahl(text);
    if (!satz || *satz < 0 || *satz > 100)
        return std::nullopt;
    return satz;
}

bool SteuersatzVorhanden(qint32 schluessel)
{
    return !Hauptdatenbank
                .openRecordset(QStringLiteral("SELECT IDSteuerschluessel FROM tbSteuerschluessel WHERE IDSteuerschluessel = ?"),
                               {schluessel})
                .eof();
}

QString MwStListenfeld::ListeArtikel()
{
    // The percentage as the German number text, as the grids show it.
    return QStringLiteral("SELECT IDSteuerschluessel, format(Steuersatz, '') AS Steuersatz From tbSteuerschluessel"
                          " ORDER BY tbSteuerschluessel.Steuersatz DESC");
}

MwStListenfeld::MwStListenfeld(const QString &zeilenquelle, QWidget *parent)
    : plat::DataCombo(parent), zeilenquelle_(zeilenquelle)
{
    // Two rates of one percentage are two entries; Enter never picks one.
    setDuplicatesEnabled(true);
    setListField(QStringLiteral("Steuersatz"));
    setBoundColumn(QStringLiteral("IDSteuerschluessel"));
    setToolTip(QStringLiteral("Hinzufügen von Listeneinträgen für die MwSt mit der Eingabetaste, Löschen mit F2."));
    plat::onGotFocus(this, [this] {
        if (lineEdit())
            lineEdit()->selectAll();
    });
    plat::onChange(this, [this] {
        if (beiÄnderung)
            beiÄnderung();
    });
    plat::onValidate(this, [this](bool &cancel) {
        falle([&] {
            if (MwStSatzBinden()) {
                plat::msgBox(kKeinEintrag, plat::vbOKOnly);
                cancel = true;
            }
        });
    });
    plat::onKeyDown(this, [this](int &taste, int) { tasteGedrückt(taste); });
    connect(this, &QComboBox::activated, this, [this](int zeile) { gewähltMerken(rowKey(zeile)); });
    // Typing makes the text a typed percentage again.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { gewählt_ = QVariant(); });
}

void MwStListenfeld::Einrichten()
{
    setRowSource(Hauptdatenbank, zeilenquelle_);
    refresh();
}

void MwStListenfeld::gewähltMerken(const QVariant &schluessel)
{
    gewählt_ = schluessel;
    gewählterText_ = text();
}

void MwStListenfeld::KeinEintragMelden()
{
    plat::msgBox(kKeinEintrag, plat::vbOKOnly);
    setFocus();
}

bool MwStListenfeld::MwStSatzBinden()
{
    const QString t = text();
    if (gewählt_.isValid() && t == gewählterText_) {
        gebunden_ = schlüsselText(gewählt_);
        return false;
    }
    if (t.isEmpty()) {
        gebunden_.clear();
        return false;
    }
    const QString schluessel = FeldNachschlagen(QStringLiteral("tbSteuerschluessel"), QStringLiteral("Steuersatz"),
                                                QStringLiteral("IDSteuerschluessel"), t, QVariant(), true);
    if (schluessel.isEmpty())
        return true;
    gebunden_ = schlüsselText(schluessel);
    return false;
}

void MwStListenfeld::SchlüsselLaden(const QVariant &schluessel)
{
    gebunden_ = schlüsselText(schluessel);
    if (gebunden_.isEmpty()) {
        Leeren();
        return;
    }
    setBoundText(gebunden_.toInt());
    gewählt_ = gebunden_.toInt();
    gewählterText_ = text();
}

void MwStListenfeld::Leeren()
{
    gewählt_ = QVariant();
    gewählterText_.clear();
    gebunden_.clear();
    setCurrentIndex(-1);
    plat::setText(this, QString());
}

void MwStListenfeld::setGesperrt(bool gesperrt)
{
    gesperrt_ = gesperrt;
    if (lineEdit())
        lineEdit()->setReadOnly(gesperrt);
}

void MwStListenfeld::showPopup()
{
    if (!gesperrt_)
        plat::DataCombo::showPopup();
}

void MwStListenfeld::keyPressEvent(QKeyEvent *e)
{
    if (gesperrt_) {
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
            e->accept();
            return;
        default:
            break;
        }
    }
    plat::DataCombo::keyPressEvent(e);
}

void MwStListenfeld::wheelEvent(QWheelEvent *e)
{
    if (gesperrt_) {
        e->accept();
        return;
    }
    plat::DataCombo::wheelEvent(e);
}

void MwStListenfeld::tasteGedrückt(int &taste)
{
    if (taste == 13)
        Eingabetaste();
    else if (taste == 113)
        F2();
    else if (taste == 114)
        F3();
    objMwStFreigeben();
}

void MwStListenfeld::Eingabetaste()
{
    falle([&] {
        if (!MwStSatzBinden())
            return;
        // The text the look-up found no rate for: stored as the look-up read it.
        if (!AnzeigeZahl(text())) {
            plat::msgBox(kKeinEintrag, plat::vbOKOnly);
            return;
        }
        const std::optional<double> gelesen = SteuersatzLesen(text());
        if (!gelesen) {
            plat::msgBox(kSteuersatzUngültig, plat::vbOKOnly, FensterTitel);
            return;
        }
        const double satz = *gelesen;
        // The highest key and the new row in one write transaction: another
        // workstation adding a rate meanwhile waits and then reads this key.
        InEinerTransaktion(Hauptdatenbank, [&] {
            const qint32 neu = objMwSt().LetzteNummer() + 1;
            Hauptdatenbank.execute(
                QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz) VALUES (?, ?)"),
                {neu, satz});
        });
        refresh();
    });
    objMwStFreigeben();
}

void MwStListenfeld::F2()
{
    falle([&] {
        if (text().isEmpty() || MwStSatzBinden())
            return;
        if (plat::msgBox(QStringLiteral("Soll dieser Eintrag aus der Liste entfernt werden?"),
                         plat::vbYesNo + plat::vbQuestion, QStringLiteral("Listeneinträge löschen"))
            != plat::vbYes)
            return;
        const qint32 schluessel = gebunden_.toInt();
        if (objMwSt().MWSTInGebrauch(schluessel)) {
            plat::msgBox(QStringLiteral("Der Eintrag kann nicht entfernt werden. Er ist noch in Gebrauch."),
                         plat::vbOKOnly, FensterTitel);
            return;
        }
        Hauptdatenbank.execute(
            QStringLiteral("DELETE FROM tbSteuerschluessel WHERE IDSteuerschluessel = ?"), {schluessel});
        refresh();
    });
    objMwStFreigeben();
}

void MwStListenfeld::F3()
{
    falle([&] {
        if (text().isEmpty() || MwStSatzBinden())
            return;
        const QString antwort = plat::inputBox(
            QStringLiteral("Soll dieser Eintrag geändert werden? ")
                + QStringLiteral("Dieser Vorgang hat auch Einfluß auf alle bisherigen Rechnungen. Bei der Änderung des "
                                 "gesetzlichen Steuersatzes bitte neue Einträge vornehmen."),
            QStringLiteral("Steuersatz ändern"));
        // Cancel, an empty answer and 0 change nothing.
        if (antwort.trimmed().isEmpty() || AnzeigeZahl(antwort) == 0.0)
            return;
        const std::optional<double> gelesen = SteuersatzLesen(antwort);
        if (!gelesen) {
            plat::msgBox(kSteuersatzUngültig, plat::vbOKOnly, FensterTitel);
            return;
        }
        const double neu = *gelesen;
        Hauptdatenbank.execute(QStringLiteral("UPDATE tbSteuerschluessel SET Steuersatz = ? WHERE IDSteuerschluessel = ?"),
                               {neu, gebunden_.toInt()});
        refresh();
    });
    objMwStFreigeben();
}

} // namespace stavenor
