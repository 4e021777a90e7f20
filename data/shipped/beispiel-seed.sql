-- Sample data of Beispiel.mdb: a small lakeside hotel with twelve rooms.
-- Run on the sample file once its tables exist. Dates are stored as
-- 'YYYY-MM-DD HH:MM:SS', Yes/No values as -1 (yes) and 0 (no).
-- The reservation with ID 1 (10.03.2025) is the anchor that the sample-data
-- shift moves to the day the sample data are shown; stays lie before and
-- after it, the earliest on 17.02.2025.

-- Settings rows ----------------------------------------------------------------

INSERT INTO tblParameter (Satz, F1, F2, F3) VALUES ('Räumlichkeiten', '12', '10', '320');
INSERT INTO tblParameter (Satz, F1, F2) VALUES ('ZeitDarstellung', '35', '2');
INSERT INTO tblParameter (Satz, F1, F2) VALUES ('ZimVonBis', '1', '13');
INSERT INTO tblParameter (Satz, F1, F2, F3, F4, F5, F6, F7, F8, F9)
  VALUES ('Farben', '9399613', '16742405', '16762112', '16773888', '16056285', '12632256', '8454016', '10079487', '13434828');
INSERT INTO tblParameter (Satz, F1, F2, F3, F4, F5, F6, F7)
  VALUES ('Belegungsarten', 'frei', 'Belegt', 'Reserviert', 'Tresen', 'Angebot', 'Stammgast', 'Gruppe');
INSERT INTO tblParameter (Satz, F1, F2) VALUES ('Beschriftungen', 'Reserviert von:', 'Zimmer');
INSERT INTO tblParameter (Satz, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23)
  VALUES ('SpaltenBeschriftung', '&Checked in', 'Vorname', 'Nachname', 'Name 2', 'Straße', 'Ort', 'Land', 'E-Mail',
          'Telefon', 'FAX', 'Personen', 'Von', 'Bis', 'Zimmer', 'Zusatzspalte 1', 'Zusatzspalte 2', 'Bemerkungen',
          'Abkürzung', 'Einzelpreis', 'Gesamtpreis', 'Anzahl der Tage', 'Vorläufige Reservierung', 'ID');
INSERT INTO tblParameter (Satz, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23)
  VALUES ('Spaltenbreiten', '1200', '1200', '1200', '1200', '1200', '660', '1275', '1200', '1200', '1200', '1650',
          '1200', '1200', '1200', '1200', '1200', '1200', '1200', '1200', '1200', '1200', '1200', '0');
INSERT INTO tblParameter (Satz, F1) VALUES ('Währung', '€');
INSERT INTO tblParameter (Satz, F1) VALUES ('MWST', '7');
INSERT INTO tblParameter (Satz, F1) VALUES ('Aktualisieren', '0');
INSERT INTO tblParameter (Satz, F1) VALUES ('VorgabeDatum', '0');
INSERT INTO tblParameter (Satz, F1) VALUES ('Stammkunden', 'Nein');
INSERT INTO tblParameter (Satz, F1, F2, F3, F4, F5, F6, F7, F8)
  VALUES ('Zahlungsziele', 'Reiseantritt', '14', '7', '10', '30', '14', '10', '30');
INSERT INTO tblParameter (Satz, F1, F2, F3, F4, F5) VALUES ('ReNummer', 'RE-', '', '-1', 'Alle', 'Alle');
INSERT INTO tblParameter (Satz, F1, F2, F3, F4) VALUES ('BeNummer', '', '', '-1', 'Alle');

-- Text blocks, in the order the sender block reads them --------------------------

INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (1, 'Absender1', 'Hotel und Restaurant');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (2, 'Absender2', 'Seehotel Lindenhof');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (3, 'Absender3', 'Uferpromenade 14');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (4, 'Absender4', '08382 / 94 71 20');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (5, 'Absender5', 'Lindau (Bodensee)');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (6, 'Grußformel', 'Mit freundlichen Grüßen');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (7, 'Brieftext', 'Wir wünschen Ihnen eine angenehme Heimreise.');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (8, 'Betreff', 'Zimmerreservierung');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (9, 'Adresse', 'An');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (10, 'Anrede', 'Sehr geehrte(r) Frau/Herr');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (11, 'PLZ', '88131');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (12, 'EMAIL', 'info@seehotel-lindenhof.example');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (13, 'FAX', '08382 / 94 71 29');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (14, 'Internet', 'www.seehotel-lindenhof.example');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (15, 'Telefon', '08382 / 94 71 20');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (16, 'Bank', 'Sparkasse Lindau, BLZ 731 500 00, Konto 123 456 789');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (17, 'DruckAnzahl', '2');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (18, 'WordProgramm', 'Ja');
INSERT INTO tblTexte (ID, Textbaustein, Inhalt) VALUES (19, 'Steuernummer', '127/234/56789');

-- Booking types ------------------------------------------------------------------

INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (0, 'frei');
INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (1, 'Belegt');
INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (2, 'Reserviert');
INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (3, 'Tresen');
INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (4, 'Angebot');
INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (5, 'Stammgast');
INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (6, 'Gruppe');
INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (7, NULL);
INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (8, NULL);

-- Entries of the two extra plan columns ----------------------------------------------

INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe, Spalte) VALUES (1, 'NR', 'Nichtraucherzimmer', 12648384, 'links');
INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe, Spalte) VALUES (2, 'B', 'Zimmer mit Balkon', 12632319, 'links');
INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe, Spalte) VALUES (3, 'S', 'Seeblick', 16777152, 'rechts');
INSERT INTO tbZusätze (ZusatzFeld, Beschriftung, Bedeutung, Farbe, Spalte) VALUES (4, 'H', 'Hunde erlaubt', 12640511, 'rechts');

-- Rooms: twelve rooms and the waiting row -----------------------------------------------

INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (1, '101', 'Einzelzimmer mit Dusche und WC', 1, NULL, 1, 55, 49, 55, 62, 69, 'Einzelzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (2, '102', 'Einzelzimmer mit Dusche und WC', 1, NULL, 1, 55, 49, 55, 62, 69, 'Einzelzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (3, '103', 'Doppelzimmer mit Bad', 1, NULL, 2, 89, 79, 89, 99, 109, 'Doppelzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (4, '104', 'Doppelzimmer mit Bad und Balkon', 2, NULL, 2, 95, 85, 95, 105, 115, 'Doppelzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (5, '105', 'Doppelzimmer mit Dusche und WC', NULL, 4, 2, 85, 75, 85, 95, 105, 'Doppelzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (6, '201', 'Dreibettzimmer mit Dusche und WC', 1, NULL, 3, 110, 99, 110, 125, 135, 'Mehrbettzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (7, '202', 'Doppelzimmer mit Seeblick', 1, 3, 2, 99, 89, 99, 115, 125, 'Doppelzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (8, '203', 'Doppelzimmer mit Seeblick und Balkon', 2, 3, 2, 105, 95, 105, 122, 132, 'Doppelzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (9, '204', 'Familienzimmer mit zwei Räumen', NULL, 4, 4, 135, 119, 135, 155, 165, 'Mehrbettzimmer');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (10, '301', 'Appartement mit Küche, vier Betten', 2, 4, 4, 120, 105, 120, 140, 150, 'Appartement');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (11, '302', 'Appartement mit Küche, zwei Betten', 2, NULL, 2, 95, 85, 95, 110, 120, 'Appartement');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, Zusatz1, Zusatz2, AnzahlGästeDefault, PreisDefault,
    PreisNebensaison, PreisZwischensaison, PreisHauptsaison, PreisSondersaison, katBlockBuchung)
  VALUES (12, '303', 'Suite mit Seeblick und Whirlpool', 2, 3, 2, 160, 145, 160, 185, 199, 'Appartement');
INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, AnzahlGästeDefault)
  VALUES (13, 'Vorläufig', 'nimmt alle Reservierungen auf, die noch nicht sicher sind.', 1);

INSERT INTO tbKategorie (blKategorie) VALUES ('Einzelzimmer');
INSERT INTO tbKategorie (blKategorie) VALUES ('Doppelzimmer');
INSERT INTO tbKategorie (blKategorie) VALUES ('Mehrbettzimmer');
INSERT INTO tbKategorie (blKategorie) VALUES ('Appartement');

INSERT INTO tblTarife (Tarif) VALUES ('49,00');
INSERT INTO tblTarife (Tarif) VALUES ('55,00');
INSERT INTO tblTarife (Tarif) VALUES ('85,00');
INSERT INTO tblTarife (Tarif) VALUES ('95,00');
INSERT INTO tblTarife (Tarif) VALUES ('110,00');
INSERT INTO tblTarife (Tarif) VALUES ('160,00');

INSERT INTO tbZahlart (Zahlarten) VALUES ('Bar');
INSERT INTO tbZahlart (Zahlarten) VALUES ('EC-Karte');
INSERT INTO tbZahlart (Zahlarten) VALUES ('Kreditkarte');
INSERT INTO tbZahlart (Zahlarten) VALUES ('Überweisung');

INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (0, 'Nein');
INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (-1, 'Ja');

-- Seasons ------------------------------------------------------------------------------

INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (1, '2025-01-07 00:00:00', '2025-04-01 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (2, '2025-04-01 00:00:00', '2025-06-15 00:00:00', 'Zwischensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (3, '2025-06-15 00:00:00', '2025-09-15 00:00:00', 'Hauptsaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (4, '2025-09-15 00:00:00', '2025-12-20 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (5, '2025-12-20 00:00:00', '2026-01-07 00:00:00', 'Sondersaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (6, '2026-01-07 00:00:00', '2026-04-01 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (7, '2026-04-01 00:00:00', '2026-06-15 00:00:00', 'Zwischensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (8, '2026-06-15 00:00:00', '2026-09-15 00:00:00', 'Hauptsaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (9, '2026-09-15 00:00:00', '2026-12-20 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (10, '2026-12-20 00:00:00', '2027-01-07 00:00:00', 'Sondersaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (11, '2027-01-07 00:00:00', '2027-04-01 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (12, '2027-04-01 00:00:00', '2027-06-15 00:00:00', 'Zwischensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (13, '2027-06-15 00:00:00', '2027-09-15 00:00:00', 'Hauptsaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (14, '2027-09-15 00:00:00', '2027-12-20 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (15, '2027-12-20 00:00:00', '2028-01-07 00:00:00', 'Sondersaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (16, '2028-01-07 00:00:00', '2028-04-01 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (17, '2028-04-01 00:00:00', '2028-06-15 00:00:00', 'Zwischensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (18, '2028-06-15 00:00:00', '2028-09-15 00:00:00', 'Hauptsaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (19, '2028-09-15 00:00:00', '2028-12-20 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (20, '2028-12-20 00:00:00', '2029-01-07 00:00:00', 'Sondersaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (21, '2029-01-07 00:00:00', '2029-04-01 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (22, '2029-04-01 00:00:00', '2029-06-15 00:00:00', 'Zwischensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (23, '2029-06-15 00:00:00', '2029-09-15 00:00:00', 'Hauptsaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (24, '2029-09-15 00:00:00', '2029-12-20 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (25, '2029-12-20 00:00:00', '2030-01-07 00:00:00', 'Sondersaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (26, '2030-01-07 00:00:00', '2030-04-01 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (27, '2030-04-01 00:00:00', '2030-06-15 00:00:00', 'Zwischensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (28, '2030-06-15 00:00:00', '2030-09-15 00:00:00', 'Hauptsaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (29, '2030-09-15 00:00:00', '2030-12-20 00:00:00', 'Nebensaison');
INSERT INTO tbSaisonzeiten (IDSaisonzeiten, Start, Ende, Saisonbezeichnung) VALUES (30, '2030-12-20 00:00:00', '2031-01-07 00:00:00', 'Sondersaison');

-- Countries and the address look-up lists ----------------------------------------------------

INSERT INTO tbLänder (ID, Länder, Abkürzung, LänderSchlüssel) VALUES (1, 'Deutschland', 'D', '13');
INSERT INTO tbLänder (ID, Länder, Abkürzung, LänderSchlüssel) VALUES (2, 'Österreich', 'A', '14');
INSERT INTO tbLänder (ID, Länder, Abkürzung, LänderSchlüssel) VALUES (3, 'Schweiz', 'CH', '15');
INSERT INTO tbLänder (ID, Länder, Abkürzung, LänderSchlüssel) VALUES (4, 'Niederlande', 'NL', '16');
INSERT INTO tbLänder (ID, Länder, Abkürzung, LänderSchlüssel) VALUES (5, 'Dänemark', 'DK', '17');
INSERT INTO tbLänder (ID, Länder, Abkürzung, LänderSchlüssel) VALUES (6, 'Frankreich', 'F', '18');

INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (1, 'Herr');
INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (2, 'Frau');
INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (3, 'Familie');
INSERT INTO tbAnreden (IDAnrede, Anrede) VALUES (4, 'Firma');

INSERT INTO tbKlasse (IDKlasse, Klasse, KlasseBemerkung) VALUES (1, 'Privatgast', 'Buchung auf eigene Rechnung');
INSERT INTO tbKlasse (IDKlasse, Klasse, KlasseBemerkung) VALUES (2, 'Geschäftsreise', 'Rechnung an die Firma');
INSERT INTO tbBewertung (IDBewertung, Bewertung, BewerBemerkung) VALUES (1, 'sehr gut', 'gern wieder');
INSERT INTO tbBewertung (IDBewertung, Bewertung, BewerBemerkung) VALUES (2, 'normal', NULL);
INSERT INTO tbStatus (IDStatus, Status, StatusBemerkung) VALUES (1, 'aktiv', NULL);
INSERT INTO tbStatus (IDStatus, Status, StatusBemerkung) VALUES (2, 'Interessent', 'hat ein Angebot erhalten');
INSERT INTO tbKreditkarte (IDKreditkarte, Kreditkarte) VALUES (1, 'Visa');
INSERT INTO tbKreditkarte (IDKreditkarte, Kreditkarte) VALUES (2, 'Mastercard');

-- VAT rates and articles ---------------------------------------------------------------------

INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigseit, GUeltigBis, IDNachfolger, Standard)
  VALUES (1, 7, '2010-01-01 00:00:00', NULL, NULL, -1);
INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigseit, GUeltigBis, IDNachfolger, Standard)
  VALUES (2, 19, '2007-01-01 00:00:00', NULL, NULL, 0);

INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Preis, MWST_SL, KeinDatum, Bem_ArtKategorie, istVerpflegung, IstStandard)
  VALUES ('Frühstück', 1, 12.5, 2, 0, 'Frühstücksbuffet je Person und Tag', 1, 1);
INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Preis, MWST_SL, KeinDatum, Bem_ArtKategorie, istVerpflegung, IstStandard)
  VALUES ('Halbpension', 2, 26, 2, 0, 'Frühstück und Abendessen je Person und Tag', 2, 1);
INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Preis, MWST_SL, KeinDatum, Bem_ArtKategorie, istVerpflegung, IstStandard)
  VALUES ('Vollpension', 3, 39, 2, 0, 'Drei Mahlzeiten je Person und Tag', 3, 1);
INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Preis, MWST_SL, KeinDatum, Bem_ArtKategorie, istVerpflegung, IstStandard)
  VALUES ('Parkplatz', 4, 8, 2, 0, 'Tiefgarage je Tag', 0, 0);
INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Preis, MWST_SL, KeinDatum, Bem_ArtKategorie, istVerpflegung, IstStandard)
  VALUES ('Getränke', 5, 0, 2, -1, 'Minibar und Bar', 0, 0);
INSERT INTO tbArtKategorie (ArtKategorie, IDArtKategorie, Preis, MWST_SL, KeinDatum, Bem_ArtKategorie, istVerpflegung, IstStandard)
  VALUES ('Hund', 6, 10, 2, 0, 'je Tag', 0, 0);

INSERT INTO tbRabatt_text (IDRabatt_text, Rabatt_Text) VALUES (1, 'Stammkundenrabatt');
INSERT INTO tbRabatt_text (IDRabatt_text, Rabatt_Text) VALUES (2, 'Frühbucherrabatt');
INSERT INTO tbRabatt_Betrag (IDRabatt_Betrag, Rabatt_Betrag) VALUES (1, 5);
INSERT INTO tbRabatt_Betrag (IDRabatt_Betrag, Rabatt_Betrag) VALUES (2, 10);
INSERT INTO tbRabatt_Betrag (IDRabatt_Betrag, Rabatt_Betrag) VALUES (3, 20);

-- Twenty addresses (OwnerID 0 marks a regular customer) ---------------------------------------------

INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (1, 1, 'Thomas', 'Müller', NULL, 'Leopoldstraße 12', 'München', '80802', 'Deutschland', 1, '089 3421876', 'thomas.mueller@example.de', 0, 0, '2023-05-14 10:12:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (2, 2, 'Sabine', 'Schneider', NULL, 'Königsallee 45', 'Düsseldorf', '40212', 'Deutschland', 1, '0211 884512', NULL, 1, 0, '2025-01-20 16:40:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (3, 1, 'Klaus', 'Fischer', NULL, 'Hauptstraße 7', 'Heidelberg', '69117', 'Deutschland', 1, '06221 27733', 'k.fischer@example.de', 1, 0, '2025-01-28 09:05:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (4, 2, 'Petra', 'Weber', NULL, 'Schillerstraße 23', 'Berlin', '10625', 'Deutschland', 1, '030 3129954', 'petra.weber@example.de', 1, 0, '2025-02-02 11:30:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (5, 3, 'Andreas', 'Meyer', NULL, 'Am Stadtpark 3', 'Hannover', '30159', 'Deutschland', 1, '0511 321870', NULL, 1, 0, '2025-02-05 14:15:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (6, 1, 'Jürgen', 'Wagner', NULL, 'Bahnhofstraße 18', 'Nürnberg', '90402', 'Deutschland', 1, '0911 204455', NULL, 1, 1, '2025-02-11 08:50:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (7, 2, 'Monika', 'Becker', NULL, 'Domplatz 2', 'Köln', '50667', 'Deutschland', 1, '0221 2577310', 'monika.becker@example.de', 0, 0, '2022-09-03 17:20:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (8, 1, 'Stefan', 'Schulz', NULL, 'Marktplatz 9', 'Dresden', '01067', 'Deutschland', 1, '0351 4962018', NULL, 1, 0, '2025-02-19 12:00:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (9, 2, 'Claudia', 'Hoffmann', NULL, 'Elbchaussee 101', 'Hamburg', '22763', 'Deutschland', 1, '040 8803412', 'c.hoffmann@example.de', 1, 0, '2025-02-20 15:45:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (10, 4, 'Markus', 'Koch', 'Bergblick Reisen GmbH', 'Sonnenstraße 5', 'Kempten', '87435', 'Deutschland', 1, '0831 5207760', 'buchung@bergblick-reisen.example', 1, 0, '2024-11-08 10:00:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (11, 1, 'Wolfgang', 'Richter', NULL, 'Gartenweg 4', 'Stuttgart', '70173', 'Deutschland', 1, '0711 2268134', NULL, 1, 0, '2025-02-24 09:35:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (12, 2, 'Ursula', 'Klein', NULL, 'Lindenallee 16', 'Leipzig', '04109', 'Deutschland', 1, '0341 9613387', NULL, 1, 0, '2025-02-25 13:10:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (13, 1, 'Michael', 'Wolf', NULL, 'Rheinstraße 30', 'Mainz', '55116', 'Deutschland', 1, '06131 227145', 'michael.wolf@example.de', 1, 0, '2025-02-27 18:05:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (14, 2, 'Gabriele', 'Schröder', NULL, 'Ringstraße 8', 'Regensburg', '93047', 'Deutschland', 1, '0941 5839902', NULL, 0, 0, '2021-06-17 11:25:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (15, 1, 'Frank', 'Neumann', NULL, 'Weinbergweg 11', 'Würzburg', '97070', 'Deutschland', 1, '0931 3045127', 'f.neumann@example.de', 1, 0, '2025-03-01 10:40:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (16, 2, 'Birgit', 'Schwarz', NULL, 'Mozartstraße 6', 'Salzburg', '5020', 'Österreich', 2, '+43 662 871204', NULL, 1, 0, '2025-03-02 16:55:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (17, 1, 'Peter', 'Zimmermann', NULL, 'Seestrasse 44', 'Zürich', '8002', 'Schweiz', 3, '+41 44 2016688', 'p.zimmermann@example.ch', 1, 0, '2025-03-03 08:30:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (18, 3, 'Martin', 'Braun', NULL, 'Kirchgasse 1', 'Freiburg im Breisgau', '79098', 'Deutschland', 1, '0761 2923370', NULL, 1, 0, '2025-03-04 19:15:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (19, 2, 'Karin', 'Krüger', NULL, 'Hafenstraße 21', 'Rostock', '18055', 'Deutschland', 1, '0381 4587721', NULL, 1, 0, '2025-03-05 12:20:00', 'rezeption');
INSERT INTO Address (ID, IDAnrede, FirstName, LastName, CompanyName, Address, City, PostalCode, Country, IDLand, Phone, EMAIL, OwnerID, Raucher, WannErstellt, WerErstellt)
  VALUES (20, 1, 'Hans', 'Hofmann', NULL, 'Schlossallee 2', 'Berchtesgaden', '83471', 'Deutschland', 1, '08652 61934', NULL, 1, 0, '2025-03-06 09:00:00', 'rezeption');

INSERT INTO tbAnsprechpartner (IDAnsprechpartner, IDAdresse, IDAnrede, Vorname, Nachname, Position, Telefon1, EMail, Berücksichtigen, IDLand)
  VALUES (1, 10, 2, 'Julia', 'Lang', 'Gruppenreisen', '0831 5207762', 'j.lang@bergblick-reisen.example', -1, 1);

-- Reservations ------------------------------------------------------------------------------------
-- Booking types: 1 Belegt, 2 Reserviert, 3 Tresen, 4 Angebot, 5 Stammgast.
-- Abgerechnet: 0 open, 1 billed.

INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (1, 4, '2025-03-10 00:00:00', '2025-03-14 00:00:00', 1, 5, 'Müller, Thomas 10.03.', 2, 4, 380, 95, 'wie immer Zimmer mit Balkon', -1, 0, 0, '2025-02-12 10:15:00', 'rezeption', -1, 0, 0, 0, 0, 1, '1', 0, 'EC-Karte');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (2, 3, '2025-02-17 00:00:00', '2025-02-21 00:00:00', 2, 1, 'Schneider, Sabine 17.02.', 2, 4, 356, 89, NULL, -1, 0, 1, '2025-01-20 16:45:00', 'rezeption', -1, 0, 0, 0, 0, 2, '2', 0, 'Bar');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (3, 1, '2025-02-24 00:00:00', '2025-02-28 00:00:00', 3, 1, 'Fischer, Klaus 24.02.', 1, 4, 220, 55, 'Geschäftsreise', -1, 0, 1, '2025-01-28 09:10:00', 'rezeption', -1, 0, 0, 0, 0, 3, '3', 0, 'Überweisung');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (4, 7, '2025-03-03 00:00:00', '2025-03-08 00:00:00', 4, 1, 'Weber, Petra 03.03.', 2, 5, 495, 99, 'mit Tiefgarage', -1, 0, 1, '2025-02-02 11:35:00', 'rezeption', -1, 0, 0, 0, 0, 4, '4', -1, 'Kreditkarte');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart, Alter_Kinder)
  VALUES (5, 9, '2025-03-06 00:00:00', '2025-03-09 00:00:00', 5, 1, 'Meyer, Familie 06.03.', 4, 3, 405, 135, 'Kinderbett gewünscht', -1, 0, 0, '2025-02-05 14:20:00', 'rezeption', -1, 0, 0, 0, 2, 5, '5', 0, NULL, '4 und 7');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (6, 2, '2025-03-09 00:00:00', '2025-03-12 00:00:00', 6, 1, 'Wagner, Jürgen 09.03.', 1, 3, 165, 55, 'Raucher, Balkonzimmer erfragt', -1, 0, 0, '2025-02-11 08:55:00', 'rezeption', -1, 0, 0, 0, 0, 6, '6', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (7, 6, '2025-03-08 00:00:00', '2025-03-15 00:00:00', 7, 5, 'Becker, Monika 08.03.', 3, 7, 770, 110, 'Halbpension', -1, 0, 0, '2025-01-15 17:25:00', 'rezeption', -1, 0, -1, 0, 0, 7, '7', -1, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (8, 12, '2025-03-11 00:00:00', '2025-03-13 00:00:00', 8, 2, 'Schulz, Stefan 11.03.', 2, 2, 320, 160, 'Hochzeitstag, Blumen aufs Zimmer', 0, 0, 0, '2025-02-19 12:05:00', 'rezeption', -1, 0, 0, -1, 0, 8, '8', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (9, 5, '2025-03-12 00:00:00', '2025-03-19 00:00:00', 9, 2, 'Hoffmann, Claudia 12.03.', 2, 7, 595, 85, 'mit Hund', 0, 0, 0, '2025-02-20 15:50:00', 'rezeption', -1, 0, 0, 0, 0, 9, '9', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (10, 10, '2025-03-14 00:00:00', '2025-03-21 00:00:00', 10, 2, 'Bergblick Reisen 14.03.', 4, 7, 840, 120, 'Reiseleitung, Rechnung an die Firma', 0, 0, 0, '2024-12-02 10:05:00', 'rezeption', -1, 0, 0, -1, 0, 10, '10', 0, 'Überweisung');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (11, 1, '2025-03-15 00:00:00', '2025-03-17 00:00:00', 11, 2, 'Richter, Wolfgang 15.03.', 1, 2, 110, 55, NULL, 0, 0, 0, '2025-02-24 09:40:00', 'rezeption', -1, 0, 0, 0, 0, 11, '11', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (12, 3, '2025-03-17 00:00:00', '2025-03-22 00:00:00', 12, 2, 'Klein, Ursula 17.03.', 2, 5, 445, 89, 'Anreise gegen 20 Uhr', 0, 0, 0, '2025-02-25 13:15:00', 'rezeption', -1, 0, 0, 0, 0, 12, '12', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (13, 8, '2025-03-20 00:00:00', '2025-03-27 00:00:00', 13, 2, 'Wolf, Michael 20.03.', 2, 7, 735, 105, 'Anzahlung erhalten', 0, 0, 0, '2025-02-27 18:10:00', 'rezeption', -1, 0, 0, 0, 0, 13, '13', 0, 'Überweisung');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (14, 4, '2025-03-21 00:00:00', '2025-03-24 00:00:00', 14, 5, 'Schröder, Gabriele 21.03.', 1, 3, 285, 95, 'Stammgast seit 2021', 0, 0, 0, '2025-03-01 11:30:00', 'rezeption', -1, 0, 0, 0, 0, 14, '14', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (15, 11, '2025-03-24 00:00:00', '2025-03-31 00:00:00', 15, 4, 'Neumann, Frank 24.03.', 2, 7, 665, 95, 'Angebot verschickt', 0, 0, 0, '2025-03-01 10:45:00', 'rezeption', 0, 0, 0, 0, 0, 15, '15', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (16, 7, '2025-03-28 00:00:00', '2025-04-04 00:00:00', 16, 2, 'Schwarz, Birgit 28.03.', 2, 7, 693, 99, NULL, 0, 0, 0, '2025-03-02 17:00:00', 'rezeption', -1, 0, 0, 0, 0, 16, '16', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (17, 2, '2025-03-30 00:00:00', '2025-04-02 00:00:00', 17, 3, 'Zimmermann, Peter 30.03.', 1, 3, 165, 55, 'am Tresen gebucht', 0, 0, 0, '2025-03-03 08:35:00', 'rezeption', -1, 0, 0, 0, 0, 17, '17', 0, 'Bar');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart, Alter_Kinder)
  VALUES (18, 9, '2025-04-03 00:00:00', '2025-04-10 00:00:00', 18, 2, 'Braun, Familie 03.04.', 4, 7, 945, 135, 'Osterferien', 0, 0, 0, '2025-03-04 19:20:00', 'rezeption', -1, -1, -1, 0, 2, 18, '18', -1, NULL, '9 und 12');
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (19, 6, '2025-04-05 00:00:00', '2025-04-08 00:00:00', 19, 2, 'Krüger, Karin 05.04.', 3, 3, 330, 110, 'noch nicht bestätigt', 0, -1, 0, '2025-03-05 12:25:00', 'rezeption', 0, 0, 0, 0, 0, 19, '19', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (20, 12, '2025-04-11 00:00:00', '2025-04-14 00:00:00', 20, 2, 'Hofmann, Hans 11.04.', 2, 3, 480, 160, NULL, 0, 0, 0, '2025-03-06 09:05:00', 'rezeption', -1, 0, 0, 0, 0, 20, '20', 0, NULL);
INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, Belegungsart, Kürzel, AnzahlGäste, AnzahlÜbernachtungen, Preis, PreisProNacht, Info, Checked, Gelöscht, Abgerechnet, WannErstellt, WerErstellt, Frühstück, Mittag, Abendessen, FIX, Anz_Kinder, BelegNummer, BelegNummer_eigen, VerpflegungAusweisen, Zahlart)
  VALUES (21, 4, '2025-02-18 00:00:00', '2025-02-20 00:00:00', 1, 5, 'Müller, Thomas 18.02.', 1, 2, 190, 95, 'Messebesuch', -1, 0, 0, '2025-02-01 10:00:00', 'rezeption', -1, 0, 0, 0, 0, 21, '21', 0, NULL);

-- Every stay has its linen intervals (towels, bed linen), as the dialog
-- gives a new one.
UPDATE tblBelegung SET Wäsche1 = 7, Wäsche2 = 3;

INSERT INTO WeitereGäste (ID_Gast, ID_Belegung, Name, Vorname, Strasse, PLZ, Ort, Anrede, Land)
  VALUES (1, 5, 'Meyer', 'Katrin', 'Am Stadtpark 3', '30159', 'Hannover', 'Frau', 'Deutschland');
INSERT INTO WeitereGäste (ID_Gast, ID_Belegung, Name, Vorname, Strasse, PLZ, Ort, Anrede, Land)
  VALUES (2, 18, 'Braun', 'Sandra', 'Kirchgasse 1', '79098', 'Freiburg im Breisgau', 'Frau', 'Deutschland');

-- Items of reservations --------------------------------------------------------------------------

INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo, MengePo, PreisPo, IDSteuerschlüssel, DatumPo, DatumPoBis, AbgerechnetPo, IDAdressePo, IST_Belegung, AnzGästepo, KeinDatum, BemerkungPo, IstVerpflegung, IDArtikel)
  VALUES (1, 4, 'Frühstück', 10, 12.5, 2, '2025-03-04 00:00:00', '2025-03-08 00:00:00', 'Ja', 4, 'N', 2, 0, 'Frühstücksbuffet je Person und Tag', 1, 1);
INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo, MengePo, PreisPo, IDSteuerschlüssel, DatumPo, DatumPoBis, AbgerechnetPo, IDAdressePo, IST_Belegung, AnzGästepo, KeinDatum, BemerkungPo, IstVerpflegung, IDArtikel)
  VALUES (2, 4, 'Parkplatz', 5, 8, 2, '2025-03-03 00:00:00', '2025-03-08 00:00:00', 'Ja', 4, 'N', 2, 0, 'Tiefgarage je Tag', 0, 4);
INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo, MengePo, PreisPo, IDSteuerschlüssel, DatumPo, DatumPoBis, AbgerechnetPo, IDAdressePo, IST_Belegung, AnzGästepo, KeinDatum, BemerkungPo, IstVerpflegung, IDArtikel)
  VALUES (3, 7, 'Getränke', 1, 18.5, 2, NULL, NULL, 'Nein', 7, 'N', 3, -1, 'Bar am Abend', 0, 5);
INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo, MengePo, PreisPo, IDSteuerschlüssel, DatumPo, DatumPoBis, AbgerechnetPo, IDAdressePo, IST_Belegung, AnzGästepo, KeinDatum, BemerkungPo, IstVerpflegung, IDArtikel)
  VALUES (4, 5, 'Frühstück', 12, 12.5, 2, '2025-03-07 00:00:00', '2025-03-09 00:00:00', 'Nein', 5, 'N', 4, 0, 'Frühstücksbuffet je Person und Tag', 1, 1);
INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo, MengePo, PreisPo, IDSteuerschlüssel, DatumPo, DatumPoBis, AbgerechnetPo, IDAdressePo, IST_Belegung, AnzGästepo, KeinDatum, BemerkungPo, IstVerpflegung, IDArtikel)
  VALUES (5, 9, 'Hund', 7, 10, 2, '2025-03-12 00:00:00', '2025-03-19 00:00:00', 'Nein', 9, 'N', 2, 0, 'je Tag', 0, 6);

-- Documents: three invoices, a confirmation and an offer ----------------------------------------------

INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BezahltDatumRe, BetragMWST, BetragBrutto, BetragNetto, Skonto_Proz, Zahlart, Anzahlung, IST_Rechnung, ReZaehler, BesZaehler, Anz_Vor_Reise, MWStRed, MWStVoll)
  VALUES (1, 'RE-1', 2, '2025-02-21 00:00:00', NULL, 23.29, 356, 332.71, 0, 'Bar', 'N', 'R', 1, NULL, 'N', 23.29, 0);
INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BezahltDatumRe, BetragMWST, BetragBrutto, BetragNetto, Skonto_Proz, Zahlart, Anzahlung, IST_Rechnung, ReZaehler, BesZaehler, Anz_Vor_Reise, MWStRed, MWStVoll)
  VALUES (2, 'RE-2', 3, '2025-02-28 00:00:00', NULL, 14.39, 220, 205.61, 2, 'Überweisung', 'N', 'R', 2, NULL, 'N', 14.39, 0);
INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BezahltDatumRe, BetragMWST, BetragBrutto, BetragNetto, Skonto_Proz, Zahlart, Anzahlung, IST_Rechnung, ReZaehler, BesZaehler, Anz_Vor_Reise, MWStRed, MWStVoll, Re_TEXT1)
  VALUES (3, 'RE-3', 4, '2025-03-08 00:00:00', NULL, 58.72, 660, 601.28, 0, 'Kreditkarte', 'N', 'R', 3, NULL, 'N', 32.38, 26.34, 'Vielen Dank für Ihren Aufenthalt.');
INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BezahltDatumRe, BetragMWST, BetragBrutto, BetragNetto, Skonto_Proz, Zahlart, Anzahlung, IST_Rechnung, ReZaehler, BesZaehler, Anz_Vor_Reise, MWStRed, MWStVoll)
  VALUES (4, '1', 13, '2025-02-28 00:00:00', NULL, 48.08, 735, 686.92, 0, 'Überweisung', 'Y', 'B', NULL, 1, 'Y', 48.08, 0);
INSERT INTO tbRechnungen (ReNummer, ReNummer_eigen, IDAdresseRe, DatumRe, BezahltDatumRe, BetragMWST, BetragBrutto, BetragNetto, Skonto_Proz, Zahlart, Anzahlung, IST_Rechnung, ReZaehler, BesZaehler, Anz_Vor_Reise, MWStRed, MWStVoll)
  VALUES (5, '2', 15, '2025-03-01 00:00:00', NULL, 43.50, 665, 621.50, 0, NULL, 'N', 'A', NULL, 2, 'N', 43.50, 0);

INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (1, 1, 0, 2);
INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (2, 2, 0, 3);
INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (3, 3, 0, 4);
INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (3, 4, 1, 0);
INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (3, 5, 2, 0);
INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (4, 6, 0, 13);
INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) VALUES (5, 7, 0, 15);

-- Payments: two invoices paid, one deposit; the third invoice is still open --------------------------------

INSERT INTO tbZahlung (IDZahlung, IdRechnung, Zahlung_Bem, ZahlDatum, Betrag, Zahlart, WasBezahlt, IdBelegung)
  VALUES (1, 1, NULL, '2025-02-21 00:00:00', 356, 'Bar', 'Gesamtzahlung', 2);
INSERT INTO tbZahlung (IDZahlung, IdRechnung, Zahlung_Bem, ZahlDatum, Betrag, Zahlart, WasBezahlt, IdBelegung)
  VALUES (2, 2, 'mit 2 % Skonto', '2025-03-06 00:00:00', 215.60, 'Überweisung', 'Gesamtzahlung', 3);
INSERT INTO tbZahlung (IDZahlung, IdRechnung, Zahlung_Bem, ZahlDatum, Betrag, Zahlart, WasBezahlt, IdBelegung)
  VALUES (3, NULL, '30 % Anzahlung', '2025-03-04 00:00:00', 220.50, 'Überweisung', 'Anzahlung', 13);
