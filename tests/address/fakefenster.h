// A stand-in for the address detail window, for the record logic's tests
// and their second workstation: exactly the controls that the record logic
// and the lookup windows address by name, holding plain values, with the
// lookup boxes' entries read from their tables, and a record of the calls
// of the window's procedures.
#pragma once

#include "address/records/adressfenster.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace adresstest {

class FakeFenster : public vovizu::AdressFenster {
public:
    // The lookup boxes, their data controls and the lists these read.
    struct Liste {
        QString daten;
        QString abfrage;
        QStringList boxen;
    };

    explicit FakeFenster(plat::db::Database db) : db_(std::move(db))
    {
        const QStringList texte = {
            "txtIDAdresse", "txtAdressnummer", "txtName1", "txtName2", "txtNameFirma", "txtBranche", "txtBeruf",
            "txtStrasse", "txtPLZ", "txtOrt", "txtPLZPostfach", "txtPostfach", "txtGeburtsdatum",
            "txtBemerkungenAdressen", "txtTelefon", "txtFAX", "txtFaxGeschäft", "txtTelefonGesch", "txtHandy",
            "txtHandyGeschäft", "txtEmail", "txtEmailGeschäft", "txtInternet", "txtKreditkarte", "txtKreditkarteBis",
            "txtAngelegtAm", "txtangelegtVon", "txtgeändertAm", "txtGeändertVon", "txtIDAnsprech", "txtName1Ansprech",
            "txtName2Ansprech", "txtPositionAnsprech", "txtStrasseAnsprech", "txtPLZAnsprech", "txtOrtAnsprech",
            "txtTelefon1Ansprech", "txtTelefon2Ansprech", "txtFAXAnsprech", "txtBemerkungenAnsprech",
            "txtEMailAnsprech"};
        for (const QString &t : texte)
            namen_ << t;
        namen_ << "cboAnrede" << "cboLand" << "cboKlasse" << "cboBewertung" << "cboStatus" << "cboKreditkarte"
               << "cboAnredeAnsprech" << "cboLandAnsprech";
        namen_ << "dtaAnrede" << "dtaLand" << "dtaKlasse" << "dtaBewertung" << "dtaStatus" << "dtaKreditkarte"
               << "dtaAdressUnter";
        namen_ << "chStammkunde" << "chRaucher" << "chBerücksichtigenAnsprech";
        namen_ << "FlexAdressUnter" << "opAlle" << "lstKategorie";
        for (const QString &n : namen_)
            aktiviert_[n] = true;
        listen_ = {
            {"dtaAnrede", "SELECT IDAnrede, Anrede FROM tbAnreden ORDER BY Anrede", {"cboAnrede", "cboAnredeAnsprech"}},
            {"dtaLand", "SELECT ID, Länder FROM tbLänder ORDER BY Länder", {"cboLand", "cboLandAnsprech"}},
            {"dtaKlasse", "SELECT IDKlasse, Klasse FROM tbKlasse ORDER BY Klasse", {"cboKlasse"}},
            {"dtaBewertung", "SELECT IDBewertung, Bewertung FROM tbBewertung ORDER BY Bewertung", {"cboBewertung"}},
            {"dtaStatus", "SELECT IDStatus, Status FROM tbStatus ORDER BY Status", {"cboStatus"}},
            {"dtaKreditkarte", "SELECT IDKreditkarte, Kreditkarte FROM tbKreditkarte ORDER BY Kreditkarte",
             {"cboKreditkarte"}},
        };
        for (const Liste &l : listen_)
            DatenAktualisieren(l.daten);
        aufrufe.clear();
    }

    QStringList Steuerelemente() const override { return namen_; }

    QString Text(const QString &name) const override
    {
        pruefen(name);
        return texte_.value(name);
    }
    void TextSetzen(const QString &name, const QString &text) override
    {
        pruefen(name);
        texte_[name] = text;
        if (!istBox(name))
            return;
        gebunden_[name].clear();
        if (!text.isEmpty())
            for (const auto &[id, eintrag] : eintraege_.value(name))
                if (eintrag.compare(text, Qt::CaseInsensitive) == 0) {
                    gebunden_[name] = QString::number(id);
                    break;
                }
    }
    QString BoundText(const QString &name) const override
    {
        pruefenBox(name);
        return gebunden_.value(name);
    }
    void BoundTextSetzen(const QString &name, const QString &wert) override
    {
        pruefenBox(name);
        gebunden_[name].clear();
        texte_[name].clear();
        for (const auto &[id, eintrag] : eintraege_.value(name))
            if (!wert.isEmpty() && QString::number(id) == wert) {
                gebunden_[name] = wert;
                texte_[name] = eintrag;
                return;
            }
    }
    int Wert(const QString &name) const override
    {
        pruefen(name);
        return werte_.value(name);
    }
    void WertSetzen(const QString &name, int wert) override
    {
        pruefen(name);
        werte_[name] = wert;
    }
    bool Aktiviert(const QString &name) const override
    {
        pruefen(name);
        return aktiviert_.value(name);
    }
    void AktiviertSetzen(const QString &name, bool aktiv) override
    {
        pruefen(name);
        aktiviert_[name] = aktiv;
    }
    void DatenAktualisieren(const QString &daten) override
    {
        pruefen(daten);
        aufrufe << QStringLiteral("DatenAktualisieren ") + daten;
        for (const Liste &l : listen_) {
            if (l.daten != daten)
                continue;
            QList<QPair<qint32, QString>> eintraege;
            plat::db::Recordset rs = db_.openRecordset(l.abfrage);
            for (; !rs.eof(); rs.moveNext())
                eintraege << qMakePair(plat::CLng(rs.value(0)), rs.value(1).toString());
            for (const QString &box : l.boxen)
                eintraege_[box] = eintraege;
        }
    }
    void FlexFüllen(qint32 IDAdresse) override { aufrufe << QStringLiteral("FlexFüllen %1").arg(IDAdresse); }
    void LstMarkieren() override { aufrufe << QStringLiteral("LstMarkieren"); }
    void OptionWählen(const QString &name, int index) override
    {
        pruefen(name);
        aufrufe << QStringLiteral("OptionWählen %1(%2)").arg(name).arg(index);
    }
    void UnteradressenZeigen(const QList<vovizu::Unteradresse> &zeilen, const QList<int> &breiten) override
    {
        unteradressen = zeilen;
        spaltenbreiten = breiten;
    }

    // The calls of the window's procedures, in order.
    QStringList aufrufe;
    QList<vovizu::Unteradresse> unteradressen;
    QList<int> spaltenbreiten;

private:
    bool istBox(const QString &name) const { return name.startsWith(QLatin1String("cbo")); }
    // A name the window does not have is a fault of the caller.
    void pruefen(const QString &name) const
    {
        if (!namen_.contains(name))
            throw plat::VbError(730, QStringLiteral("Steuerelement '%1' nicht gefunden").arg(name));
    }
    void pruefenBox(const QString &name) const
    {
        pruefen(name);
        if (!istBox(name))
            throw plat::VbError(438, QStringLiteral("'%1' hat keinen gebundenen Wert").arg(name));
    }

    plat::db::Database db_;
    QStringList namen_;
    QList<Liste> listen_;
    QHash<QString, QString> texte_;
    QHash<QString, QString> gebunden_;
    QHash<QString, int> werte_;
    QHash<QString, bool> aktiviert_;
    QHash<QString, QList<QPair<qint32, QString>>> eintraege_;
};

} // namespace adresstest
