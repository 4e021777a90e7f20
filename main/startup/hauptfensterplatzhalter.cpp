// The stand-in of the plan window.
#include "main/startup/hauptfensterplatzhalter.h"

#include "main/startup/frmdatenbank.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/installation.h"
#include "main/startup/loaderdienste.h"
#include "main/startup/loaderfenster.h"
#include "main/startup/parametereinlesen.h"
#include "main/startup/programmstart.h"
#include "main/startup/verknuepfungen.h"

#include <QCloseEvent>

namespace stavenor {

namespace {

// The loader's services, with the program's own link test.
class StartDienste : public LoaderServices {
public:
    explicit StartDienste(LoaderServices &basis) : basis_(basis) {}
    bool VerknüpfungTesten() override { return stavenor::VerknüpfungTesten(); }
    qint32 FarbeVerschieben(qint32 farbe, int betrag) override { return basis_.FarbeVerschieben(farbe, betrag); }
    void DokumentOptionenEinlesen() override { basis_.DokumentOptionenEinlesen(); }
    void SuchfelderEinlesen() override { basis_.SuchfelderEinlesen(); }
    void Pfadfinden() override { basis_.Pfadfinden(); }
    void ArtikelListeEinlesen() override { basis_.ArtikelListeEinlesen(); }
    QString AktuelleMwStErmitteln(bool heute, const QString &datum) override
    {
        return basis_.AktuelleMwStErmitteln(heute, datum);
    }

private:
    LoaderServices &basis_;
};

} // namespace

// The windows the loader drives: the real dialog and start window, this
// window's caption; the option buttons and the settings dialog, which do not
// exist yet, as the recording stand-in keeps them.
class HauptfensterPlatzhalter::Fensterwege : public RecordingLoaderWindows {
public:
    explicit Fensterwege(HauptfensterPlatzhalter &fenster) : fenster_(fenster) {}
    void setTxtDatenbankAktuell(const QString &pfad) override { frmDatenbank::Laden().DatenbankAktuellSetzen(pfad); }
    QString txtDatenbankAktuell() override { return frmDatenbank::Laden().DatenbankAktuell(); }
    void showFrmDatenbank() override { frmDatenbank::ZeigenNichtModal(); }
    void setMainCaption(const QString &titel) override { fenster_.setWindowTitle(titel); }
    void unloadMain() override { HauptfensterEntladen(); }
    void unloadStartWindow() override { frmMaskeAufbauen::Entladen(); }
    void loadStartWindow() override { frmMaskeAufbauen::Laden(); }
    void endProgram() override { ProgrammEnde(); }

private:
    HauptfensterPlatzhalter &fenster_;
};

HauptfensterPlatzhalter::HauptfensterPlatzhalter() : wege_(std::make_unique<Fensterwege>(*this))
{
    setObjectName(QStringLiteral("frmMain"));
    resize(640, 480);
}

HauptfensterPlatzhalter::~HauptfensterPlatzhalter() = default;

void HauptfensterPlatzhalter::Laden()
{
    HauptfensterNeuLaden = false;
    HauptfensterGeladen = true;
    StartDienste dienste(standinServices());
    if (!ParameterEinlesen(*wege_, dienste))
        return;
    // The loader may have rebuilt the plan window meanwhile (sample data).
    if (entladen_ || GeladenesHauptfenster() != this)
        return;
    setWindowTitle(FensterTitel);
    show();
    if (MaskeGeladen)
        frmMaskeAufbauen::Entladen();
}

void HauptfensterPlatzhalter::Entladen()
{
    if (entladen_)
        return;
    entladen_ = true;
    HauptfensterGeladen = false;
    HauptfensterAbmelden(this);
    hide();
    deleteLater();
    if (!HauptfensterNeuLaden)
        ProgrammEnde();
}

void HauptfensterPlatzhalter::MenüeintragAusblenden(const QString &name)
{
    ausgeblendet_ << name;
}

void HauptfensterPlatzhalter::Aktualisieren() {}

void HauptfensterPlatzhalter::closeEvent(QCloseEvent *event)
{
    event->accept();
    Entladen();
}

} // namespace stavenor
