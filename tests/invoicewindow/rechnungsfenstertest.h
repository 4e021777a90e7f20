// The base of the invoice window's tests: the invoicing fixture with a small
// hotel (three rooms, four addresses, block booking 9 of reservations 5, 6
// and 8, two items of 5, and the offer 7 with one item), a plan window that
// gives the room heading and the sample-data mark, and the real invoice
// window, unloaded after each test.
#pragma once

#include "tests/support/rechnungsfixture.h"
#include "tests/support/testenv.h"

#include "main/invoicewindow/frmrechnungpo.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/gui/flexgrid.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <initializer_list>
#include <ostream>
#include <utility>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline QVariantMap felder(std::initializer_list<std::pair<const char *, QVariant>> werte)
{
    QVariantMap m;
    for (const auto &[name, wert] : werte)
        m.insert(QString::fromUtf8(name), wert);
    return m;
}

// The plan window as the invoice window reads it.
class PlanAttrappe : public stavenor::Hauptfenster {
public:
    QString Überschrift = QStringLiteral("Zimmer");
    bool Beispieldaten = false;
    void Laden() override {}
    void Entladen() override { stavenor::HauptfensterAbmelden(this); }
    void MenüeintragAusblenden(const QString &) override {}
    void Aktualisieren() override {}
    QString ZimmerÜberschriftText() const override { return Überschrift; }
    bool BeispieldatenAngehakt() const override { return Beispieldaten; }
};

class RechnungsfensterTest : public ::testing::Test {
protected:
    static constexpr qint32 kAngebot = 3; // the booking type of offers

    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    testsupport::Rechnungsfixture fx{env};
    plat::FesteUhr uhr{QDate(2026, 3, 10)};
    PlanAttrappe plan;
    stavenor::Rechnungsfenster &fenster = stavenor::Rechnungsfenster::Objekt();

    void SetUp() override
    {
        ASSERT_TRUE(fx.ok());
        stavenor::objRechnung() = stavenor::clsRechnung();
        stavenor::objRechnung().AngebotsID = kAngebot;
        stavenor::objMwStFreigeben();
        stavenor::HauptfensterFabrikSetzen([this] { return &plan; });
        stavenor::HauptfensterLaden();
        fenster.Ist_Angebot = false;
        hotel();
    }

    void TearDown() override
    {
        if (fenster.Dialog()) {
            fenster.TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
            // Tests that move the current row by code leave the billing-address
            // box on another row's address; the closing check would ask.
            if (fenster.ctrPosten()->Row() > 0)
                fenster.cboGastNeuSetzen(grid().TextMatrix(grid().Row(), 2));
            EXPECT_TRUE(fenster.Entladen());
        }
        EXPECT_FALSE(stavenor::RechnungsfensterGeladen);
        stavenor::Rechnungsfenster::BeimZeigen() = nullptr;
        stavenor::HauptfensterEntladen();
        stavenor::HauptfensterFabrikSetzen(nullptr);
        stavenor::objRechnung() = stavenor::clsRechnung();
        stavenor::objMwStFreigeben();
        stavenor::strRechnungAnzahlung.clear();
    }

    void hotel()
    {
        const auto d = [](int tag, int monat) { return QVariant(QDate(2026, monat, tag)); };
        fx.mwst(1, 19, QVariant(), QVariant(), QVariant(), true);
        fx.mwst(2, 7, QVariant(), QVariant());
        int platz = 1;
        for (const char *zimmer : {"14", "11", "12"})
            fx.einfügen(QStringLiteral("tbZimmernummern"),
                        felder({{"Zimmernummer", platz++}, {"NeueNummer", QString::fromUtf8(zimmer)}}));
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", 1}, {"LastName", "Wagner"}, {"FirstName", "Anna"}}));
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", 2}, {"LastName", "Kuhn"}, {"FirstName", "Bernd"}}));
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", 3}, {"LastName", "Lind"}}));
        fx.einfügen(QStringLiteral("Address"), felder({{"ID", 4}, {"LastName", QStringLiteral("Müller")}}));
        fx.belegung(5, felder({{"Zimmernummer", 3}, {"Von", d(2, 3)}, {"Bis", d(5, 3)}, {"AnzahlÜbernachtungen", 3},
                               {"PreisProNacht", 79.5}, {"Preis", 238.5}, {"AnzahlGäste", 2}, {"GastID", 1},
                               {"BelegNummer_eigen", "4711"}, {"Info", "Seeblick"}, {"Abgerechnet", 0},
                               {"Belegungsart", 1}}));
        fx.belegung(6, felder({{"Zimmernummer", 1}, {"Von", d(2, 3)}, {"Bis", d(4, 3)}, {"AnzahlÜbernachtungen", 2},
                               {"PreisProNacht", 95.0}, {"Preis", 190.0}, {"AnzahlGäste", 1}, {"GastID", 2},
                               {"IDAdressRechnung", 3}, {"Abgerechnet", 0}, {"Belegungsart", 1}}));
        fx.belegung(8, felder({{"Zimmernummer", 2}, {"Von", d(3, 3)}, {"Bis", d(5, 3)}, {"AnzahlÜbernachtungen", 2},
                               {"PreisProNacht", 60.0}, {"Preis", 120.0}, {"AnzahlGäste", 1}, {"GastID", 4},
                               {"Abgerechnet", 0}, {"Belegungsart", 1}}));
        fx.block(9, 5, true);
        fx.block(9, 6, false);
        fx.block(9, 8, false);
        fx.posten(5, felder({{"IDRePosten", 101}, {"ArtikelPo", "Halbpension"}, {"MengePo", 6}, {"PreisPo", 18.0},
                             {"IDSteuerschlüssel", 2}, {"DatumPo", d(2, 3)}, {"DatumPoBis", d(5, 3)},
                             {"AnzGästePo", 2}, {"AbgerechnetPo", "Nein"}}));
        fx.posten(5, felder({{"IDRePosten", 102}, {"ArtikelPo", "Telefon"}, {"MengePo", 2}, {"PreisPo", 1.5},
                             {"IDSteuerschlüssel", 1}, {"DatumPo", d(3, 3)}, {"IDAdressePo", 3},
                             {"AbgerechnetPo", "Warten"}}));
        fx.belegung(7, felder({{"Zimmernummer", 2}, {"Von", d(10, 3)}, {"Bis", d(12, 3)}, {"GastID", 2},
                               {"Abgerechnet", 0}, {"Belegungsart", kAngebot}}));
        fx.posten(7, felder({{"IDRePosten", 103}, {"ArtikelPo", "Sekt"}, {"MengePo", 1}, {"PreisPo", 25.0},
                             {"IDSteuerschlüssel", 1}, {"DatumPo", d(10, 3)}}));
    }

    // Loads the window for a reservation as the plan does, and shows it
    // without waiting.
    bool laden(qint32 id, bool angebot = false)
    {
        fenster.IDBelegung = id;
        fenster.Ist_Angebot = angebot;
        const bool schon = fenster.Laden();
        if (fenster.Dialog()) {
            fenster.txtIDBelegungSetzen(QString::number(id));
            fenster.Dialog()->show();
        }
        return schon;
    }

    plat::FlexGrid &grid() { return *fenster.ctrPosten(); }

    // Kind and ID of every data row: "B5", "Z101" …
    QStringList zeilen()
    {
        QStringList z;
        for (int r = 1; r < grid().Rows(); ++r)
            z << grid().TextMatrix(r, 1) + grid().TextMatrix(r, 0);
        return z;
    }
    // Columns von to bis of a row.
    QStringList zellen(int zeile, int von, int bis)
    {
        QStringList z;
        for (int c = von; c <= bis; ++c)
            z << grid().TextMatrix(zeile, c);
        return z;
    }
    void einstellung(const QString &satz, const QString &f1)
    {
        fx.einfügen(QStringLiteral("tblParameter"), {{QStringLiteral("Satz"), satz}, {QStringLiteral("F1"), f1}});
    }
    QVariant wert(const QString &abfrage, const QVariantList &werte = {}) { return fx.wert(abfrage, werte); }
};
