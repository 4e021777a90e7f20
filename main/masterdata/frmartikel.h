// The articles window "Artikel": the articles of tbArtKategorie (everything
// billed besides the room) with name, price, VAT rate, remark, board type,
// standard mark and no-date flag, maintained in the master-data frame
// (stammdatenfenster.h). Its VAT box (mwstlistenfeld.h) adds, changes and
// deletes VAT rates in place.
//
// The window opens at the article of ArtikelID (the first by name for 0) and
// sets ArtikelID to every article it shows. The list is ordered by the
// stored values (the price by number), with the heading "Bemerkung" ordering
// nothing. Among the articles of each board type at most one carries the
// standard mark, as far as the user's own clicks go: loading an article sets
// its values without these checks. Opened with ArtikelID 0, articles without
// key get the lowest free keys first, in one write transaction; a repair that
// fails is shown once and the window opens on the list as it is. The save
// refuses a VAT box that names no rate, and a key whose rate is gone.
#pragma once

#include "main/masterdata/stammdatenfenster.h"

#include <functional>

class QCheckBox;
class QRadioButton;

namespace stavenor {

class MwStListenfeld;

class frmArtikel : public StammdatenFenster {
    Q_OBJECT
public:
    // Builds the window and loads it.
    explicit frmArtikel(QWidget *parent = nullptr);
    ~frmArtikel() override;

    // The frame's public procedures under this window's names.
    void DatenübergabeArtikel(qint32 i) { Datenübergabe(i); }
    void FlexgridFüllenArtikel(qint32 ID) { FlexgridFüllen(ID); }
    // Numbers the articles without key; false when the repair failed (its
    // error has been shown).
    bool ArtikeldatenErgaenzen();

    // The key of the standard article of a board type, 0 when none.
    static qint32 StandardArtikelFinden(int board);

    // Runs while the window is shown by frmArtikelZeigen (tests: what the
    // user does); the window is closed afterwards when still open.
    static std::function<void(frmArtikel &)> &WährendOffen();

protected:
    QString ListenAbfrage() const override;
    QString Sortierung(int spalte) const override;
    void SpaltenEinrichten() override;
    bool ZeileInFelder(qint32 i) override;
    bool Speichern() override;
    QLineEdit *Hauptfeld() const override { return txtName_; }
    bool SchliessfrageNötig() const override;
    bool SpalteSortierbar(int spalte) const override { return spalte != 4; }
    void NachMausAuf() override;
    void GitterFokusZeile() override;
    void EingabefelderLeeren() override;

private:
    bool ArtikelSpeichern();
    void opVerpflegung_Click(int k);
    void chStandard_Click();
    // The standard test of a board type: unticks "Standard" with the message
    // when another article is its standard.
    void StandardPrüfen(int board);
    int Verpflegung() const;

    QLineEdit *txtName_;
    QLineEdit *txtPreis_;
    QLineEdit *txtBemerkung_;
    MwStListenfeld *cboMwSt_;
    QRadioButton *opVerpflegung_[4];
    QCheckBox *chStandard_;
    QCheckBox *chKeinDatum_;
};

// Shows the articles window modally at ArtikelID (the plan's menu entry, the
// reservation dialog and the invoice window).
void frmArtikelZeigen();

} // namespace stavenor
