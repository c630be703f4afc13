// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/tablefile.h"

#include "verbtool/tableencoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>
#include <QtGlobal>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// A sheet's XML is read whole; this bounds what a small zip may unpack to.
constexpr qint64 kMaxEntryBytes = 64 * 1024 * 1024;
// Spreadsheets end rows with thousands of empty repeated cells; content
// beyond this column is refused.
constexpr int kMaxColumns = 1024;
// Repeated cells and rows, spaces written as counts and a text referenced
// many times unpack far beyond the XML: the text itself is bounded.
constexpr qsizetype kMaxCellCharacters = 1 << 20;
constexpr std::size_t kMaxTextBytes = 16 << 20;

const char *const kXlsxRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

struct Failure {
    std::string message;
};

class Zip {
public:
    explicit Zip(std::string_view bytes)
        : m_bytes(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))), m_buffer(&m_bytes),
          m_zip(&m_buffer)
    {
        m_open = m_zip.open(QuaZip::mdUnzip);
    }

    bool Open() const { return m_open; }

    bool Has(const QString &name) { return m_open && m_zip.setCurrentFile(name); }

    // The entry unpacked, or nullopt when there is none; throws Failure
    // when it cannot be unpacked or is too large.
    std::optional<QByteArray> Read(const QString &name)
    {
        if (!Has(name))
            return std::nullopt;
        // Unpacked without its password it would read as damaged.
        if (QuaZipFileInfo64 info; m_zip.getCurrentFileInfo(&info) && info.isEncrypted())
            throw Failure{"cannot unpack " + name.toStdString() +
                          " from the spreadsheet: it is protected by a password; save the spreadsheet without one"};
        QuaZipFile file(&m_zip);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure{"cannot unpack " + name.toStdString() + " from the spreadsheet: it is damaged"};
        QByteArray data;
        char buffer[65536];
        for (;;) {
            const qint64 n = file.read(buffer, sizeof buffer);
            if (n < 0)
                throw Failure{"cannot unpack " + name.toStdString() + " from the spreadsheet: it is damaged"};
            if (n == 0)
                break;
            if (data.size() + n > kMaxEntryBytes)
                throw Failure{name.toStdString() + " of the spreadsheet unpacks to more than 64 MiB"};
            data.append(buffer, static_cast<qsizetype>(n));
        }
        file.close();
        if (file.getZipError() != UNZ_OK)
            throw Failure{"cannot unpack " + name.toStdString() + " from the spreadsheet: it is damaged"};
        return data;
    }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QuaZip m_zip;
    bool m_open = false;
};

// Appends to a cell's text, refusing one that grows past the bound.
void AppendText(QString &text, QStringView more)
{
    if (text.size() + more.size() > kMaxCellCharacters)
        throw Failure{"a cell of more than " + std::to_string(kMaxCellCharacters >> 20) +
                      " MiB of text: is this a verb table?"};
    text += more;
}

// No spreadsheet program writes a document type, and its entities would
// let a few bytes of XML expand to gigabytes.
void RefuseDocumentType(const QByteArray &bytes, const char *part)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            throw Failure{std::string("the spreadsheet's ") + part +
                          " declares a document type (<!DOCTYPE>), which no spreadsheet program writes"};
        if (token == QXmlStreamReader::StartElement)
            return;
    }
}

void ThrowIfBad(const QXmlStreamReader &xml, const char *part)
{
    if (xml.hasError())
        throw Failure{std::string("the spreadsheet's ") + part +
                      " is not well-formed XML: " + xml.errorString().toStdString()};
}

// Collects the cells of a sheet, row by row, with their positions.
class SheetRows {
public:
    void Cell(int row, int column, const QString &text)
    {
        if (text.isEmpty())
            return;
        if (column > kMaxColumns)
            throw Failure{"a cell beyond column " + std::to_string(kMaxColumns) + " (row " + std::to_string(row) +
                          "): is this a verb table?"};
        if (m_rows.empty() || m_rows.back().line != row)
            m_rows.push_back({row, {}});
        auto &cells = m_rows.back().cells;
        while (static_cast<int>(cells.size()) < column - 1) {
            cells.push_back({"", row, static_cast<int>(cells.size()) + 1});
            Count();
        }
        if (static_cast<int>(cells.size()) >= column)
            return; // a cell given twice: the first stands
        std::string bytes = text.toStdString();
        m_bytes += bytes.size();
        if (m_bytes > kMaxTextBytes)
            throw Failure{"more than " + std::to_string(kMaxTextBytes >> 20) +
                          " MiB of text in the cells: is this a verb table?"};
        cells.push_back({std::move(bytes), row, column});
        Count();
    }

    std::vector<TableRow> Take() { return std::move(m_rows); }

private:
    std::vector<TableRow> m_rows;
    std::size_t m_cells = 0;
    std::size_t m_bytes = 0;

    void Count()
    {
        if (++m_cells > kMaxTableCells)
            throw Failure{"more than " + std::to_string(kMaxTableCells) + " cells: is this a verb table?"};
    }
};

// "B12" to its column, 2.
int ColumnOf(QStringView reference)
{
    int column = 0;
    for (const QChar c : reference) {
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + (c.unicode() - 'A' + 1);
        if (column > kMaxColumns + 1)
            return kMaxColumns + 1;
    }
    return column;
}

int RowOf(QStringView reference)
{
    const auto digits = std::find_if(reference.begin(), reference.end(), [](QChar c) { return c.isDigit(); });
    bool ok = false;
    const int row = reference.sliced(digits - reference.begin()).toInt(&ok);
    return ok ? row : 0;
}

// The text of the current element and its children, up to its end.
QString ElementText(QXmlStreamReader &xml, const QString &skip = {})
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!skip.isEmpty() && xml.name() == skip)
                xml.skipCurrentElement();
            else
                ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            AppendText(text, xml.text());
        }
    }
    return text;
}

QString XlsxSheetPath(Zip &zip)
{
    QString id;
    if (const auto workbook = zip.Read("xl/workbook.xml")) {
        RefuseDocumentType(*workbook, "workbook");
        QXmlStreamReader xml(*workbook);
        while (!xml.atEnd() && id.isEmpty())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
                id = xml.attributes().value(kXlsxRelations, "id").toString();
        ThrowIfBad(xml, "workbook");
    }
    if (const auto relations = zip.Read("xl/_rels/workbook.xml.rels"); relations && !id.isEmpty()) {
        RefuseDocumentType(*relations, "workbook relations");
        QXmlStreamReader xml(*relations);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship" &&
                xml.attributes().value("Id") == id) {
                QString target = xml.attributes().value("Target").toString();
                return target.startsWith('/') ? target.mid(1) : "xl/" + target;
            }
        }
        ThrowIfBad(xml, "workbook relations");
    }
    return "xl/worksheets/sheet1.xml";
}

std::vector<QString> XlsxSharedStrings(Zip &zip)
{
    std::vector<QString> strings;
    std::size_t characters = 0;
    const auto shared = zip.Read("xl/sharedStrings.xml");
    if (!shared)
        return strings;
    RefuseDocumentType(*shared, "shared strings");
    QXmlStreamReader xml(*shared);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
            strings.push_back(ElementText(xml, "rPh"));
            characters += static_cast<std::size_t>(strings.back().size());
            if (strings.size() > kMaxTableCells)
                throw Failure{"more than " + std::to_string(kMaxTableCells) + " texts: is this a verb table?"};
            if (characters > kMaxTextBytes)
                throw Failure{"more than " + std::to_string(kMaxTextBytes >> 20) +
                              " MiB of text in the shared strings: is this a verb table?"};
        }
    }
    ThrowIfBad(xml, "shared strings");
    return strings;
}

std::vector<TableRow> XlsxRows(Zip &zip)
{
    const std::vector<QString> shared = XlsxSharedStrings(zip);
    const QString path = XlsxSheetPath(zip);
    const auto sheet = zip.Read(path);
    if (!sheet)
        throw Failure{"the spreadsheet names " + path.toStdString() + " as its first sheet, but has none"};
    RefuseDocumentType(*sheet, "sheet");
    SheetRows rows;
    QXmlStreamReader xml(*sheet);
    int row = 0, column = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            const int r = xml.attributes().value("r").toInt();
            row = r > 0 ? r : row + 1;
            column = 0;
        } else if (xml.name() == u"c") {
            const auto reference = xml.attributes().value("r");
            const int c = ColumnOf(reference);
            column = c > 0 ? c : column + 1;
            if (const int r = RowOf(reference); r > 0)
                row = r;
            const QString type = xml.attributes().value("t").toString();
            QString value, inlineText;
            int depth = 1;
            while (depth > 0 && !xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::StartElement && xml.name() == u"v") {
                    value = ElementText(xml);
                } else if (token == QXmlStreamReader::StartElement && xml.name() == u"is") {
                    inlineText = ElementText(xml, "rPh");
                } else if (token == QXmlStreamReader::StartElement) {
                    ++depth;
                } else if (token == QXmlStreamReader::EndElement) {
                    --depth;
                }
            }
            QString text = value;
            if (type == u"s") {
                bool ok = false;
                const auto index = value.toULongLong(&ok);
                text = ok && index < shared.size() ? shared[index] : QString();
            } else if (type == u"inlineStr") {
                text = inlineText;
            } else if (type == u"b") {
                text = value == u"1" ? "TRUE" : "FALSE";
            }
            rows.Cell(row, column, text);
        }
    }
    ThrowIfBad(xml, "sheet");
    return rows.Take();
}

int Repeated(const QXmlStreamReader &xml, const char *attribute)
{
    const int n = xml.attributes().value("urn:oasis:names:tc:opendocument:xmlns:table:1.0", attribute).toInt();
    return n > 0 ? n : 1;
}

// A cell's paragraphs, with its spaces, tabs and line breaks.
QString OdsCellText(QXmlStreamReader &xml)
{
    QString text;
    bool firstParagraph = true;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == u"p" || xml.name() == u"h") {
                if (!firstParagraph)
                    AppendText(text, u"\n");
                firstParagraph = false;
            } else if (xml.name() == u"s") {
                const int n = xml.attributes().value("urn:oasis:names:tc:opendocument:xmlns:text:1.0", "c").toInt();
                AppendText(text, QString(std::clamp(n, 1, 1000), ' '));
            } else if (xml.name() == u"tab") {
                AppendText(text, u"\t");
            } else if (xml.name() == u"line-break") {
                AppendText(text, u"\n");
            } else if (xml.name() == u"annotation") {
                xml.skipCurrentElement();
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            AppendText(text, xml.text());
        }
    }
    return text;
}

std::vector<TableRow> OdsRows(Zip &zip)
{
    const auto content = zip.Read("content.xml");
    if (!content)
        throw Failure{"the spreadsheet has no content.xml"};
    RefuseDocumentType(*content, "content");
    SheetRows rows;
    QXmlStreamReader xml(*content);
    int row = 0, tables = 0, tableDepth = 0, depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (--depth < tableDepth)
                break; // the end of the first sheet
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (xml.name() == u"table" && tables++ == 0) {
            tableDepth = depth;
        } else if (tableDepth > 0 && xml.name() == u"table-row") {
            const int repeat = Repeated(xml, "number-rows-repeated");
            std::vector<std::pair<int, QString>> cells;
            int column = 0;
            int rowDepth = 1;
            while (rowDepth > 0 && !xml.atEnd()) {
                const auto t = xml.readNext();
                if (t == QXmlStreamReader::EndElement) {
                    --rowDepth;
                } else if (t == QXmlStreamReader::StartElement &&
                           (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell")) {
                    const int n = Repeated(xml, "number-columns-repeated");
                    const QString text = OdsCellText(xml);
                    if (!text.isEmpty())
                        for (int k = 0; k < n && column + k < kMaxColumns + 1; ++k)
                            cells.emplace_back(column + k + 1, text);
                    column = static_cast<int>(std::min<qint64>(qint64(column) + n, kMaxColumns + 1));
                } else if (t == QXmlStreamReader::StartElement) {
                    xml.skipCurrentElement();
                }
            }
            --depth;
            const int times = cells.empty() ? 0 : repeat;
            for (int k = 0; k < times; ++k)
                for (const auto &[c, text] : cells)
                    rows.Cell(row + k + 1, c, text);
            row = static_cast<int>(std::min<qint64>(qint64(row) + repeat, 1 << 30));
        }
    }
    ThrowIfBad(xml, "content");
    return rows.Take();
}

Table Refused(const std::string &shown, std::string message)
{
    Table table;
    table.problems.push_back({shown, 1, 1, Severity::Error, std::move(message)});
    return table;
}

// QuaZip tells of a damaged archive through Qt's warnings ("QBuffer::seek:
// Invalid pos"); the one problem import reports says it instead.
class QuietQt {
public:
    QuietQt() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {})) {}
    ~QuietQt() { qInstallMessageHandler(m_previous); }
    QuietQt(const QuietQt &) = delete;
    QuietQt &operator=(const QuietQt &) = delete;

private:
    QtMessageHandler m_previous;
};

Table ReadSpreadsheet(std::string_view bytes, const std::string &shown, TableUse use)
{
    const QuietQt quiet;
    Zip zip(bytes);
    if (!zip.Open())
        return Refused(shown, "a zip archive that cannot be opened: a damaged spreadsheet?");
    try {
        std::vector<TableRow> rows;
        if (zip.Has("xl/workbook.xml")) {
            rows = XlsxRows(zip);
        } else if (const auto mimetype = zip.Read("mimetype");
                   mimetype && mimetype->trimmed() == "application/vnd.oasis.opendocument.spreadsheet") {
            rows = OdsRows(zip);
        } else {
            return Refused(shown, "a zip archive, but not an .xlsx or .ods spreadsheet (a text document?): save "
                                  "the table from a spreadsheet as .xlsx, .ods or CSV");
        }
        Table table = ArrangeRows(std::move(rows), shown, 0, true, use);
        table.encoding = "spreadsheet";
        return table;
    } catch (const Failure &failure) {
        return Refused(shown, failure.message);
    } catch (const std::bad_alloc &) {
        return Refused(shown, "not enough memory to read the spreadsheet");
    }
}

// A table read whole, handed on row by row.
void HandOn(Table whole, Table &table, const RowSink &sink)
{
    std::vector<TableRow> rows = std::move(whole.rows);
    table = std::move(whole);
    for (TableRow &row : rows) {
        sink(std::move(row));
        row = TableRow{};
    }
}

} // namespace

void ReadTableBytes(std::string_view bytes, const std::string &shown, TableUse use, Table &table, const RowSink &sink)
{
    if (bytes.starts_with("PK\x03\x04"))
        return HandOn(ReadSpreadsheet(bytes, shown, use), table, sink);
    if (bytes.starts_with("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"))
        return HandOn(
            Refused(shown, "an old Excel .xls (Office 97 to 2003) spreadsheet: save it as .xlsx, .ods or CSV"), table,
            sink);
    const TableText text = DecodeTableText(bytes, shown);
    if (!text.problems.empty()) {
        table.problems = text.problems;
        return;
    }
    ParseTable(text.asIs ? bytes : std::string_view(text.utf8), shown, use, table, sink);
    table.encoding = text.encoding;
    if (text.encoding == "Windows-1252")
        table.problems.insert(table.problems.begin(),
                              {shown, 1, 1, Severity::Note,
                               "read as Windows-1252, as the bytes are not UTF-8 (save as UTF-8 to be sure)"});
}

Table ReadTableBytes(std::string_view bytes, const std::string &shown, TableUse use)
{
    Table table;
    ReadTableBytes(bytes, shown, use, table, [&](TableRow &&row) { table.rows.push_back(std::move(row)); });
    return table;
}
