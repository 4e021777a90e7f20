// The window "Weitere Personen im Zimmer".
#include "main/guests/frmweitere.h"

#include "common/eintragnachtext.h"
#include "data/katalog.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/reservierungszugriff.h"
#include "main/startup/zimmerliste.h"
#include "main/startup/zimmervorgaben.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"
#include "platform/gui/mauszeiger.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace stavenor {

namespace {

constexpr int kZeilenabstand = 360;  // from one row to the next, in twips
constexpr int kZeilenhöhe = 315;
constexpr int kErsteZeile = 45;      // row 1's top in the row area
constexpr int kSichtbareZeilen = 10; // rows in view
constexpr int kFlächeLinks = 120, kFlächeOben = 480, kFlächeBreite = 11100, kFlächeHöhe = 3600;

// One column of a row: its control, kind, header, left and width.
struct Spalte {
    const char *name;
    plat::ControlKind art;
    const char *kopf;
    int links, breite;
};
constexpr Spalte kSpalten[] = {
    {"txtAuswahl", plat::ControlKind::TextBox, "", 0, 525},
    {"cboAnrede", plat::ControlKind::ComboBox, "Anrede", 600, 1050},
    {"txtName", plat::ControlKind::TextBox, "Name*", 1695, 1425},
    {"txtVorname", plat::ControlKind::TextBox, "Vorname", 3165, 1605},
    {"txtStrasse", plat::ControlKind::TextBox, "Straße", 4815, 1605},
    {"txtPLZ", plat::ControlKind::TextBox, "PLZ", 6465, 1000},
    {"txtOrt", plat::ControlKind::TextBox, "Ort", 7515, 1605},
    {"cboLand", plat::ControlKind::ComboBox, "Land*", 9165, 1875},
};

const QString kMarke = QStringLiteral("   X");

const QString kSqlLänder = QStringLiteral(" SELECT tbLänder.Länder  From tbLänder ORDER BY tbLänder.Länder; ");
const QString kSqlAnreden = QStringLiteral("SELECT tbAnreden.Anrede FROM tbAnreden ORDER BY tbAnreden.Anrede");

QString feldText(const plat::db::Recordset &rs, const char *feld)
{
    const QVariant v = rs.value(QString::fromUtf8(feld));
    return v.isNull() ? QString() : v.toString();
}

qint32 zahl(const QString &text) { return plat::CLng(plat::Val(text)); }

// The text of a box as it is written: as it stands, an empty box as "".
QVariant wert(const QString &text) { return QVariant(text.isNull() ? QStringLiteral("") : text); }

} // namespace

QList<QWidget *> frmWeitere::Zeile::alle() const
{
    return {txtName, txtVorname, txtStrasse, txtPLZ, txtOrt, txtID_Gast, txtID_Adresse, txtAuswahl, cboLand, cboAnrede};
}

frmWeitere::frmWeitere(ReservierungsZugriff &reservierung, QWidget *parent)
    : QDialog(parent), reservierung_(reservierung)
{
    aufbauen();
    plat::sanduhr();
    try {
        belegungsId_ = zahl(reservierung_.ID());
        qint32 anzahl = 0;
        const QString zimmer = reservierung_.Zimmer();
        if (!zimmer.isEmpty()) {
            const qint32 position = ZimmerTextZuNummer(zimmer);
            if (position >= 1 && position <= ZimmerVorgaben.anzahl())
                anzahl = ZimmerVorgaben[position].AnzahlGästeDefault;
        }
        const double gäste = plat::Val(reservierung_.AnzahlGäste());
        if (gäste > anzahl)
            anzahl = plat::CLng(gäste);
        // Every stored person has a row, and there is always one row.
        zeilenVorgabe_ = std::max<qint32>(anzahl, 1);
        subAktualisieren(0, true);
    } catch (const plat::VbError &e) {
        plat::normalerZeiger();
        FehlerMelden(e);
        return;
    }
    plat::normalerZeiger();
}

frmWeitere::~frmWeitere() = default;

void frmWeitere::aufbauen()
{
    using K = plat::ControlKind;
    setObjectName(QStringLiteral("frmWeitere"));
    setWindowTitle(QStringLiteral("Weitere Personen im Zimmer"));
    form_ = plat::buildForm(
        this,
        {
            {"lbHilfe", K::Label, "", {120, 4200, 5400, 900}},
            {"cmdReservieren", K::CommandButton, "&Speichern ", {5640, 4200, 1500, 420}, 90},
            {"cmdLöschen", K::CommandButton, "Ausgewählte Einträge &löschen", {7200, 4200, 3300, 420}, 91},
            {"cmdAdressSpeichern", K::CommandButton, "Ausgewählte &Einträge als Adressen speichern",
             {5640, 4680, 4860, 420}, 92},
            {"cmdAlleSpeichern", K::CommandButton, "&Alle Einträge als Adressen speichern", {5640, 5160, 4860, 420},
             93},
            {"cmdAbbrechen", K::PictureButton, "", {10860, 4200, 435, 375}, 94},
        });
    plat::setTwipsRect(this, plat::TwipsRect{0, 0, 11640, 5760});
    QWidget *hilfe = form_.control(QStringLiteral("lbHilfe"));
    qobject_cast<QLabel *>(hilfe)->setWordWrap(true);

    kopf_ = new QWidget(this);
    kopf_->setObjectName(QStringLiteral("sspColl"));
    kopf_->setProperty("Index", 0);
    plat::setTwipsRect(kopf_, {kFlächeLinks, 120, kFlächeBreite, 300});
    for (const Spalte &s : kSpalten) {
        auto *l = new QLabel(QString::fromUtf8(s.kopf), kopf_);
        plat::setTwipsRect(l, {s.links, 30, s.breite, 255});
    }
    fläche_ = new QWidget(this);
    fläche_->setObjectName(QStringLiteral("sspColl"));
    fläche_->setProperty("Index", 1);
    plat::setTwipsRect(fläche_, {kFlächeLinks, kFlächeOben, kFlächeBreite, kFlächeHöhe});
    scrColli_ = new QScrollBar(Qt::Vertical, this);
    scrColli_->setObjectName(QStringLiteral("scrColli"));
    plat::setTwipsRect(scrColli_, {kFlächeLinks + kFlächeBreite, kFlächeOben, 255, kFlächeHöhe});
    QObject::connect(scrColli_, &QScrollBar::valueChanged, this, [this] { scrColli_Change(); });

    plat::setWindowSurface(this, hilfe);
    plat::setWindowSurface(kopf_, hilfe);
    plat::setWindowSurface(fläche_, hilfe);
    const struct {
        const char *name;
        const char *hilfe;
        void (frmWeitere::*klick)();
    } knöpfe[] = {
        {"cmdReservieren",
         "Speichert alle Einträge, die im Feld Namen einen Eintrag haben und löscht vorhandene Einträge, wenn das "
         "Feld 'Name' leer ist.",
         &frmWeitere::cmdReservieren_Click},
        {"cmdLöschen", "Löscht alle ausgewählten Einträge.", &frmWeitere::cmdLöschen_Click},
        {"cmdAdressSpeichern",
         "Markieren Sie die Einträge, die Sie speichern möchten, indem Sie in das linke Feld neben dem Eintrag "
         "klicken und betätigen dann diese Schaltfläche.",
         &frmWeitere::cmdAdressSpeichern_Click},
        {"cmdAlleSpeichern", nullptr, &frmWeitere::cmdAlleSpeichern_Click},
        {"cmdAbbrechen", "Schließt dieses Formular und aktualisiert die Einträge in der Adressauswahl.",
         &frmWeitere::cmdAbbrechen_Click},
    };
    for (const auto &k : knöpfe) {
        QWidget *knopf = form_.control(QString::fromUtf8(k.name));
        if (k.hilfe)
            plat::setHelpLine(knopf, hilfe, QString::fromUtf8(k.hilfe));
        plat::onClick(knopf, [this, klick = k.klick] { (this->*klick)(); });
    }
    auto *schliessen = qobject_cast<QToolButton *>(form_.control(QStringLiteral("cmdAbbrechen")));
    schliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
}

frmWeitere::Zeile frmWeitere::zeileAnlegen(int i)
{
    using K = plat::ControlKind;
    QList<plat::ControlSpec> specs;
    for (const Spalte &s : kSpalten)
        specs.append({QString::fromUtf8(s.name), s.art, QString(), {s.links, 0, s.breite, kZeilenhöhe}, 0, QString(),
                      QString(), i});
    specs.append({QStringLiteral("txtID_Gast"), K::TextBox, QString(), {0, 0, 500, kZeilenhöhe}, -1, QString(),
                  QString(), i, false});
    specs.append({QStringLiteral("txtID_Adresse"), K::TextBox, QString(), {0, 0, 500, kZeilenhöhe}, -1, QString(),
                  QString(), i, false});
    const plat::Form f = plat::buildForm(fläche_, specs);
    Zeile zeile;
    zeile.txtAuswahl = f.get<QLineEdit>(QStringLiteral("txtAuswahl"), i);
    zeile.cboAnrede = f.get<QComboBox>(QStringLiteral("cboAnrede"), i);
    zeile.txtName = f.get<QLineEdit>(QStringLiteral("txtName"), i);
    zeile.txtVorname = f.get<QLineEdit>(QStringLiteral("txtVorname"), i);
    zeile.txtStrasse = f.get<QLineEdit>(QStringLiteral("txtStrasse"), i);
    zeile.txtPLZ = f.get<QLineEdit>(QStringLiteral("txtPLZ"), i);
    zeile.txtOrt = f.get<QLineEdit>(QStringLiteral("txtOrt"), i);
    zeile.cboLand = f.get<QComboBox>(QStringLiteral("cboLand"), i);
    zeile.txtID_Gast = f.get<QLineEdit>(QStringLiteral("txtID_Gast"), i);
    zeile.txtID_Adresse = f.get<QLineEdit>(QStringLiteral("txtID_Adresse"), i);
    // Each box takes no more characters than both fields it is saved in: the
    // person's, and the address's when the person is saved as an address.
    const auto grenze = [](const char *person, const char *adresse) {
        const int a = data::Textlänge(QStringLiteral("WeitereGäste"), QString::fromUtf8(person));
        const int b = data::Textlänge(QStringLiteral("Address"), QString::fromUtf8(adresse));
        return a > 0 && b > 0 ? std::min(a, b) : std::max(a, b);
    };
    plat::setMaxChars(zeile.cboAnrede, grenze("Anrede", "Anrede"));
    plat::setMaxChars(zeile.txtName, grenze("Name", "LastName"));
    plat::setMaxChars(zeile.txtVorname, grenze("Vorname", "FirstName"));
    plat::setMaxChars(zeile.txtStrasse, grenze("Strasse", "Address"));
    plat::setMaxChars(zeile.txtPLZ, grenze("PLZ", "PostalCode"));
    plat::setMaxChars(zeile.txtOrt, grenze("Ort", "City"));
    plat::setMaxChars(zeile.cboLand, grenze("Land", "Country"));
    zeile.txtAuswahl->setReadOnly(true);
    zeile.txtAuswahl->setFocusPolicy(Qt::StrongFocus);
    plat::setBackColor(zeile.txtAuswahl, plat::statecolor::White);
    return zeile;
}

void frmWeitere::zeileVerbinden(int i)
{
    const Zeile &zeile = z(i);
    QWidget *hilfe = form_.control(QStringLiteral("lbHilfe"));
    const QList<QWidget *> felder{zeile.cboAnrede, zeile.cboLand, zeile.txtName, zeile.txtVorname,
                                  zeile.txtStrasse, zeile.txtPLZ,  zeile.txtOrt};
    for (QWidget *feld : felder) {
        plat::onChange(feld, [this] { geändert_ = true; });
        plat::onKeyPress(feld, [](int &taste) {
            if (taste == '\'' || taste == '~' || taste == ';')
                taste = 0;
        });
        plat::onValidate(feld, [this, feld](bool &cancel) { feldVerlassen(feld, cancel); });
        QLineEdit *edit = qobject_cast<QLineEdit *>(feld);
        if (!edit)
            edit = qobject_cast<QComboBox *>(feld)->lineEdit();
        if (feld == zeile.cboAnrede)
            plat::onGotFocus(feld, [edit] { edit->setSelection(0, int(edit->text().size())); });
        else
            plat::onGotFocus(feld, [edit] {
                const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                edit->setSelection(start, int(edit->text().size()));
            });
    }
    plat::setHelpLine(zeile.txtName, hilfe,
                      QStringLiteral("Zum Speichern eines neuen Eintrages muss dieses Feld gefüllt sein. Um einen "
                                     "Eintrag zu Löschen, leeren Sie dieses Feld und klicken auf 'Speichern'."));
    plat::setHelpLine(zeile.txtAuswahl, hilfe,
                      QStringLiteral("Klicken Sie in dieses Feld, um eine Auswahl zu treffen. Anschließend können Sie "
                                     "die gewählten Einträge als Adresse speichern."));
    for (QWidget *feld : {static_cast<QWidget *>(zeile.txtVorname), static_cast<QWidget *>(zeile.txtStrasse),
                          static_cast<QWidget *>(zeile.txtPLZ), static_cast<QWidget *>(zeile.txtOrt)})
        plat::setHelpLine(feld, hilfe, QString());
    plat::onKeyPress(zeile.txtAuswahl, [](int &taste) { taste = 0; });
    plat::onMouseUp(zeile.txtAuswahl, [this, i](int knopf, int, double, double) {
        if (knopf == plat::vbLeftButton)
            auswahlKlick(i);
    });
}

void frmWeitere::listeFüllen(QComboBox *kombi, const QString &sql)
{
    kombi->clear();
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(sql);
    while (!rs.eof()) {
        kombi->addItem(feldText(rs, rs.fieldName(0).toUtf8().constData()));
        rs.moveNext();
    }
}

void frmWeitere::zeilenLeeren()
{
    for (Zeile &zeile : zeilen_)
        for (QWidget *w : zeile.alle())
            delete w;
    zeilen_.clear();
}

void frmWeitere::subAktualisieren(short intValue, bool BErsterEinfüllen)
{
    Q_UNUSED(intValue);
    // The rows are built afresh: as many as fixed at load, and one for each
    // person stored beyond them (another workstation may have added some).
    plat::db::Recordset anzahl = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Count(*) FROM WeitereGäste WHERE ID_Belegung = ?"), {belegungsId_});
    const int gespeichert = anzahl.eof() ? 0 : anzahl.value(0).toInt();
    const int zeilen = std::max(zeilenVorgabe_, gespeichert);
    zeilenLeeren();
    QApplication::processEvents();
    QWidget *vorher = nullptr;
    for (int i = 1; i <= zeilen; ++i) {
        zeilen_.append(zeileAnlegen(i));
        const Zeile &zeile = z(i);
        listeFüllen(zeile.cboAnrede, kSqlAnreden);
        zeile.cboAnrede->setCurrentIndex(-1);
        zeile.cboAnrede->setEditText(QString());
        listeFüllen(zeile.cboLand, kSqlLänder);
        zeile.cboLand->setEditText(QStringLiteral("Deutschland"));
        zeileVerbinden(i);
        for (QWidget *w : QList<QWidget *>{zeile.txtAuswahl, zeile.cboAnrede, zeile.txtName, zeile.txtVorname,
                                           zeile.txtStrasse, zeile.txtPLZ, zeile.txtOrt, zeile.cboLand}) {
            if (vorher)
                QWidget::setTabOrder(vorher, w);
            vorher = w;
        }
    }
    for (const char *name : {"cmdReservieren", "cmdLöschen", "cmdAdressSpeichern", "cmdAlleSpeichern", "cmdAbbrechen"}) {
        QWidget *w = form_.control(QString::fromUtf8(name));
        QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
    BildlaufEinstellen();
    GästeEinlesen(BErsterEinfüllen);
    {
        const QSignalBlocker stumm(scrColli_);
        scrColli_->setValue(0);
    }
    letzterBildlaufwert_ = 0;
    zeilenPositionieren();
    scrColli_->setVisible(AnzahlZeilen() >= kSichtbareZeilen);
    for (const Zeile &zeile : zeilen_)
        for (QWidget *w : zeile.alle())
            if (w != zeile.txtID_Gast && w != zeile.txtID_Adresse)
                w->show();
    geändert_ = false;
}

void frmWeitere::BildlaufEinstellen()
{
    const QSignalBlocker stumm(scrColli_);
    scrColli_->setMinimum(0);
    scrColli_->setMaximum(std::max(0, AnzahlZeilen() - kSichtbareZeilen));
    scrColli_->setSingleStep(1);
    scrColli_->setPageStep(2);
}

void frmWeitere::zeilenPositionieren()
{
    for (int i = 1; i <= AnzahlZeilen(); ++i) {
        const int oben = kErsteZeile + (i - 1 - letzterBildlaufwert_) * kZeilenabstand;
        for (QWidget *w : z(i).alle())
            plat::setTwipsTop(w, oben);
    }
}

void frmWeitere::scrColli_Change()
{
    try {
        letzterBildlaufwert_ = scrColli_->value();
        zeilenPositionieren();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmWeitere::GästeEinlesen(bool BErsterEinfüllen)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT WeitereGäste.ID_Gast, WeitereGäste.ID_Belegung, WeitereGäste.Name, "
                       "WeitereGäste.Vorname, WeitereGäste.Strasse, WeitereGäste.PLZ, WeitereGäste.Ort, "
                       "WeitereGäste.Anrede AS W_Anrede, WeitereGäste.Land, WeitereGäste.ID_Adresse, "
                       "Address.ID AS A_ID, Address.Anrede AS A_Anrede, tbAnreden.Anrede AS Anreden, "
                       "Address.FirstName, Address.LastName, Address.Address, Address.PostalCode, Address.City, "
                       "Address.Country, tbLänder.Länder "
                       "FROM ((WeitereGäste LEFT JOIN Address ON Address.ID = WeitereGäste.ID_Adresse) "
                       "LEFT JOIN tbAnreden ON Address.IDAnrede = tbAnreden.IDAnrede) "
                       "LEFT JOIN tbLänder ON Address.IDLand = tbLänder.ID "
                       "WHERE WeitereGäste.ID_Belegung = ? ORDER BY WeitereGäste.Name, Address.LastName"),
        {belegungsId_});
    int i = 0;
    while (!rs.eof() && i < AnzahlZeilen()) {
        ++i;
        const Zeile &zeile = z(i);
        plat::setText(zeile.txtID_Gast, feldText(rs, "ID_Gast"));
        plat::setText(zeile.txtID_Adresse, feldText(rs, "ID_Adresse"));
        if (rs.value(QStringLiteral("ID_Adresse")).isNull() || rs.value(QStringLiteral("A_ID")).isNull()) {
            plat::setText(zeile.txtName, feldText(rs, "Name"));
            plat::setText(zeile.cboAnrede, feldText(rs, "W_Anrede"));
            plat::setText(zeile.txtVorname, feldText(rs, "Vorname"));
            plat::setText(zeile.txtStrasse, feldText(rs, "Strasse"));
            plat::setText(zeile.txtPLZ, feldText(rs, "PLZ"));
            plat::setText(zeile.txtOrt, feldText(rs, "Ort"));
            plat::setText(zeile.cboLand, feldText(rs, "Land"));
        } else {
            plat::setText(zeile.txtName, feldText(rs, "LastName"));
            QString anrede = feldText(rs, "Anreden");
            if (anrede.isEmpty())
                anrede = feldText(rs, "A_Anrede");
            plat::setText(zeile.cboAnrede, anrede);
            plat::setText(zeile.txtVorname, feldText(rs, "FirstName"));
            plat::setText(zeile.txtStrasse, feldText(rs, "Address"));
            plat::setText(zeile.txtPLZ, feldText(rs, "PostalCode"));
            plat::setText(zeile.txtOrt, feldText(rs, "City"));
            QString land = feldText(rs, "Länder");
            if (land.isEmpty())
                land = feldText(rs, "Country");
            if (land.isEmpty())
                land = QStringLiteral("Deutschland");
            plat::setText(zeile.cboLand, land);
        }
        rs.moveNext();
    }
    if (i == 0 && BErsterEinfüllen &&
        plat::msgBox(QStringLiteral("Sollen die Adressdaten der Reservierung übernommen werden?"), plat::vbYesNo,
                     FensterTitel) == plat::vbYes) {
        const Zeile &zeile = z(1);
        plat::setText(zeile.cboAnrede, reservierung_.Adressfeld(QStringLiteral("txtAnrede")));
        plat::setText(zeile.txtName, reservierung_.Gast());
        plat::setText(zeile.txtVorname, reservierung_.Vorname());
        plat::setText(zeile.txtStrasse, reservierung_.Adressfeld(QStringLiteral("fldStraße")));
        plat::setText(zeile.txtPLZ, reservierung_.Adressfeld(QStringLiteral("fldPLZ")));
        plat::setText(zeile.txtOrt, reservierung_.Adressfeld(QStringLiteral("fldStadt")));
        plat::setText(zeile.cboLand, reservierung_.Adressfeld(QStringLiteral("cboLand")));
        plat::setText(zeile.txtID_Adresse, reservierung_.Adressfeld(QStringLiteral("txtIDadresse")));
        GastSpeichern(0, 1);
    }
}

void frmWeitere::feldVerlassen(QWidget *feld, bool &cancel)
{
    try {
        QString text = plat::text(feld);
        if (dopp_.DoppZeichen(text)) {
            text += QLatin1Char('"');
            plat::setText(feld, text);
        }
        for (const Zeile &zeile : zeilen_) {
            if (feld == zeile.txtName && text.trimmed().isEmpty() && !text.isEmpty())
                plat::setText(feld, QString());
            if (feld == zeile.cboLand)
                landPrüfen(zeile.cboLand, cancel);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmWeitere::landPrüfen(QComboBox *land, bool &cancel)
{
    const QString text = land->currentText().toLower();
    for (int k = 0; k < land->count(); ++k)
        if (land->itemText(k).toLower() == text) {
            if (land->currentText() != land->itemText(k))
                plat::setText(land, land->itemText(k));
            return;
        }
    plat::msgBox(QStringLiteral("Bitte wählen Sie einen Eintrag aus der Liste."), plat::vbOKOnly);
    cancel = true;
}

bool frmWeitere::markiert(int i) const { return z(i).txtAuswahl->text() == kMarke; }

void frmWeitere::markeLöschen(int i)
{
    plat::setBackColor(z(i).txtAuswahl, plat::statecolor::White);
    plat::setText(z(i).txtAuswahl, QString());
}

void frmWeitere::auswahlKlick(int i)
{
    if (markiert(i)) {
        markeLöschen(i);
        return;
    }
    plat::setText(z(i).txtAuswahl, kMarke);
    plat::setBackColor(z(i).txtAuswahl, plat::statecolor::Green);
}

void frmWeitere::GastSpeichern(qint32 key, int i)
{
    const Zeile &zeile = z(i);
    plat::db::Recordset rs;
    if (key != 0) {
        rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT WeitereGäste.ID_Gast, ID_Adresse, WeitereGäste.ID_Belegung, WeitereGäste.Name, "
                           "WeitereGäste.Vorname, WeitereGäste.Strasse, WeitereGäste.PLZ, WeitereGäste.Ort, Anrede, "
                           "Land FROM WeitereGäste WHERE WeitereGäste.ID_Gast = ?"),
            {key});
        rs.edit();
    } else {
        rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT * FROM WeitereGäste WHERE ID_Gast IS NULL"));
        rs.addNew();
    }
    rs.setValue(QStringLiteral("ID_Belegung"), belegungsId_);
    rs.setValue(QStringLiteral("Name"), wert(zeile.txtName->text()));
    rs.setValue(QStringLiteral("Vorname"), wert(zeile.txtVorname->text()));
    rs.setValue(QStringLiteral("Strasse"), wert(zeile.txtStrasse->text()));
    rs.setValue(QStringLiteral("PLZ"), wert(zeile.txtPLZ->text()));
    rs.setValue(QStringLiteral("Ort"), wert(zeile.txtOrt->text()));
    rs.setValue(QStringLiteral("Anrede"), wert(zeile.cboAnrede->currentText()));
    rs.setValue(QStringLiteral("Land"), wert(zeile.cboLand->currentText()));
    if (!zeile.txtID_Adresse->text().isEmpty())
        rs.setValue(QStringLiteral("ID_Adresse"), zahl(zeile.txtID_Adresse->text()));
    rs.update();
    rs.moveToLastModified();
    plat::setText(zeile.txtID_Gast, feldText(rs, "ID_Gast"));
}

void frmWeitere::GastLöschen(qint32 key)
{
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM WeitereGäste WHERE WeitereGäste.ID_Gast = ?"), {key});
    geändert_ = false;
}

void frmWeitere::GastAlsAdresseSpeichern(int i)
{
    const Zeile &zeile = z(i);
    const QString anrede = zeile.cboAnrede->currentText();
    const QString name = zeile.txtName->text();
    const QString vorname = zeile.txtVorname->text();
    const QString strasse = zeile.txtStrasse->text();
    const QString plz = zeile.txtPLZ->text();
    const QString ort = zeile.txtOrt->text();
    const QString felder = QStringLiteral("SELECT ID, Address.Anrede, Address.IDAnrede, Address.LastName, "
                                          "Address.FirstName, Address.Address, IDLand, Address.PostalCode, "
                                          "Address.City, Address.Country FROM Address ");
    plat::db::Recordset rs;
    if (zeile.txtID_Adresse->text().isEmpty())
        rs = Hauptdatenbank.openRecordset(
            felder + QStringLiteral("WHERE Address.Anrede = ? AND Address.LastName = ? AND Address.FirstName = ? "
                                    "AND Address.Address = ? AND Address.PostalCode = ? AND Address.City = ?"),
            {anrede, name, vorname, strasse, plz, ort});
    else
        rs = Hauptdatenbank.openRecordset(felder + QStringLiteral("WHERE Address.ID = ?"),
                                          {zahl(zeile.txtID_Adresse->text())});
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    rs.setValue(QStringLiteral("LastName"), wert(name));
    rs.setValue(QStringLiteral("FirstName"), wert(vorname));
    rs.setValue(QStringLiteral("Address"), wert(strasse));
    rs.setValue(QStringLiteral("PostalCode"), wert(plz));
    rs.setValue(QStringLiteral("City"), wert(ort));
    // Salutation and country are written as entry and text together.
    rs.setValue(QStringLiteral("Anrede"), wert(anrede));
    const qint32 anredeId = anrede.isEmpty() ? 0
                                              : IDNachText(Hauptdatenbank, QStringLiteral("tbAnreden"),
                                                           QStringLiteral("Anrede"), QStringLiteral("IDAnrede"), anrede);
    rs.setValue(QStringLiteral("IDAnrede"), anredeId == 0 ? QVariant() : QVariant(anredeId));
    qint32 land = IDLandVonName(zeile.cboLand->currentText());
    if (land == 0)
        land = IDLandVonName(QStringLiteral("Deutschland"));
    rs.setValue(QStringLiteral("IDLand"), land == 0 ? QVariant() : QVariant(land));
    rs.setValue(QStringLiteral("Country"), land == 0 ? QVariant() : QVariant(LandnameVonID(land)));
    rs.update();
    rs.moveToLastModified();
    // The link goes into the row only; the next save stores it.
    const QSignalBlocker stumm(zeile.txtID_Adresse);
    zeile.txtID_Adresse->setText(feldText(rs, "ID"));
}

void frmWeitere::AdressenDesDialogsAktualisieren()
{
    const QVariant gebunden = reservierung_.RechnungsadresseID();
    const QString text = gebunden.isNull() ? QString() : gebunden.toString();
    const qint32 id = plat::isNumericText(text) ? plat::CLng(plat::parseGermanNumber(text)) : 0;
    reservierung_.AdresslisteAktualisieren();
    reservierung_.RechnungsadresseSetzen(id == 0 ? QVariant() : QVariant(QString::number(id)));
}

void frmWeitere::cmdReservieren_Click() { zeilenSpeichern(); }

bool frmWeitere::zeilenSpeichern()
{
    try {
        // Every road into a save (the buttons, their access keys, the
        // closing question) first checks the field holding the focus as
        // leaving it would.
        if (!plat::checkFocusedControl(this))
            return false;
        for (int i = 1; i <= AnzahlZeilen(); ++i) {
            const Zeile &zeile = z(i);
            if (!zeile.txtName->text().isEmpty()) {
                if (zeile.txtID_Gast->text().isEmpty())
                    plat::setText(zeile.txtID_Gast, QStringLiteral("0"));
                GastSpeichern(zahl(zeile.txtID_Gast->text()), i);
            } else if (!zeile.txtID_Gast->text().isEmpty()) {
                GastLöschen(zahl(zeile.txtID_Gast->text()));
            }
        }
        subAktualisieren(0, false);
        return true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void frmWeitere::cmdLöschen_Click()
{
    try {
        if (plat::msgBox(QStringLiteral("Möchten Sie die ausgewählten Einträge löschen?"), plat::vbOKCancel) !=
            plat::vbOK)
            return;
        int gelöscht = 0;
        for (int i = 1; i <= AnzahlZeilen(); ++i)
            if (markiert(i) && !z(i).txtID_Gast->text().isEmpty()) {
                GastLöschen(zahl(z(i).txtID_Gast->text()));
                ++gelöscht;
            }
        if (gelöscht > 0) {
            subAktualisieren(0, false);
            plat::msgBox(QStringLiteral("Die Daten wurden gelöscht"), plat::vbOKOnly);
        } else {
            plat::msgBox(QStringLiteral("Es wurden keine Einträge ausgewählt."), plat::vbOKOnly);
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmWeitere::cmdAdressSpeichern_Click()
{
    try {
        if (!plat::checkFocusedControl(this))
            return;
        int gespeichert = 0;
        for (int i = 1; i <= AnzahlZeilen(); ++i)
            if (markiert(i) && !z(i).txtName->text().trimmed().isEmpty()) {
                GastAlsAdresseSpeichern(i);
                markeLöschen(i);
                ++gespeichert;
            }
        AdressenDesDialogsAktualisieren();
        plat::msgBox(gespeichert > 0 ? QStringLiteral("Die Adressdaten wurden gespeichert.")
                                     : QStringLiteral("Es wurden keine Einträge ausgewählt."),
                     plat::vbOKOnly);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmWeitere::cmdAlleSpeichern_Click()
{
    try {
        if (!plat::checkFocusedControl(this))
            return;
        for (int i = 1; i <= AnzahlZeilen(); ++i)
            if (!z(i).txtName->text().trimmed().isEmpty()) {
                GastAlsAdresseSpeichern(i);
                markeLöschen(i);
            }
        AdressenDesDialogsAktualisieren();
        plat::msgBox(QStringLiteral("Die Adressdaten wurden gespeichert."), plat::vbOKOnly);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

void frmWeitere::cmdAbbrechen_Click()
{
    if (entladen_)
        return;
    // A save that failed keeps the window open with the rows as they are.
    if (geändert_ && plat::msgBox(QStringLiteral("Änderungen speichern?"), plat::vbYesNo, FensterTitel) == plat::vbYes &&
        !zeilenSpeichern())
        return;
    entladen_ = true;
    QDialog::reject();
}

void frmWeitere::closeEvent(QCloseEvent *event)
{
    // The close box closes as the close button does; a refused save keeps
    // the window open with its rows.
    cmdAbbrechen_Click();
    if (entladen_)
        event->accept();
    else
        event->ignore();
}

void frmWeitere::reject() { cmdAbbrechen_Click(); }

QWidget *frmWeitere::Steuerelement(const QString &name, int index) const
{
    if (name == QLatin1String("sspColl"))
        return index == 0 ? kopf_ : index == 1 ? fläche_ : nullptr;
    if (name == QLatin1String("scrColli"))
        return scrColli_;
    if (index >= 1 && index <= AnzahlZeilen()) {
        const Zeile &zeile = z(index);
        for (QWidget *w : zeile.alle())
            if (w->objectName() == name)
                return w;
        return nullptr;
    }
    return form_.control(name, index);
}

std::function<void(frmWeitere &)> &frmWeitere::BeimZeigen()
{
    static std::function<void(frmWeitere &)> seam;
    return seam;
}

void frmWeitere::ZeigenModal()
{
    if (BeimZeigen()) {
        show();
        BeimZeigen()(*this);
        if (!entladen_)
            close();
        return;
    }
    exec();
}

} // namespace stavenor
