#include "ui/file_check_box.h"


#include "core/checksum.h"
#include "core/hex_byte.h"
#include "ui/message_line.h"
#include "ui/text.h"

namespace korvane {
namespace {

std::string Count(int n) { return std::to_string(n) + " 個"; }
std::string Line(const std::string& s) { return kBreak + ("・" + s); }

std::string Counts(const std::string& name, int count, int dataSets, int wrong) {
    std::string text = "「" + name + "」: システム・エクスクルーシブ・メッセージが " + Count(count) +
                       "あります (Roland のデータ・セット " + Count(dataSets) + ")。";
    if (wrong > 0) text += kBreak + ("チェックサムが間違っているもの: " + Count(wrong));
    return text;
}

// Where a message stands: its track and time, or its place in a .syx file.
std::string Place(const MidiFileReading& r, const MidiMessage& mm) {
    if (r.Form == MidiFileForm::Syx) return std::to_string(mm.Message.Number) + " 番目";
    const std::string track = "トラック " + std::to_string(mm.Place.Track) + "、";
    if (r.Smpte()) return track + "ティック " + std::to_string(mm.Place.Tick);
    const MusicalTime t = MusicalTimeAt(r, mm.Place.Track, mm.Place.Tick);
    std::string tick = std::to_string(t.Tick);
    if (tick.size() < 3) tick.insert(0, 3 - tick.size(), '0');  // TTT
    return track + std::to_string(t.Measure) + ":" + std::to_string(t.Beat) + ":" + tick;
}

std::string Begun(const ReadMessage& m) {
    std::string bytes;
    for (std::size_t i = 0; i < m.Kept && i < 8; ++i) bytes += (i ? " " : "") + FormatHexByte(m.Bytes[i]);
    return bytes + (m.Size > 8 ? " …" : "") + ": F7 がありません。";
}

// A byte of 80 or more inside a message: a real-time message a module
// takes between the bytes, or a status byte that ends the message there.
std::string HighByte(int byte) {
    if (byte < 0) return {};
    if (byte >= 0xF8) return " " + FormatHexByte(byte) + " (リアルタイム・メッセージ) が間にあります。モジュールはメッセージを続けて受けます。";
    return " " + FormatHexByte(byte) + " はステータス・バイトです。モジュールはここでメッセージを終えます。";
}

std::string MessageLines(const MidiFileReading& r) {
    std::string text;
    for (const MidiMessage& mm : r.FaultyMessages) {
        const std::string what = mm.Unended ? Begun(mm.Message) : MessageLine(mm.Message);
        text += Line(Place(r, mm) + ": " + what + HighByte(mm.HighByte));
    }
    const int faulty = static_cast<int>(r.FaultyMessages.size());
    if (r.Faulty > faulty) text += kBreak + ("ほか " + Count(r.Faulty - faulty));
    int lines = faulty;
    int right = 0;
    for (const MidiMessage& mm : r.RightMessages) {
        if (lines >= static_cast<int>(kKeptFileMessages)) break;
        text += Line(Place(r, mm) + ": " + MessageLine(mm.Message));
        ++lines;
        ++right;
    }
    if (r.Count - r.Faulty > right) text += kBreak + ("ほかに正しいもの " + Count(r.Count - r.Faulty - right));
    return text;
}

std::string FaultSentence(const MidiFaultPlace& f) {
    switch (f.Fault) {
        case MidiFault::ChunkPastEnd: return "チャンクがファイルの終わりを越えています。";
        case MidiFault::EventCut: return "イベントが途中で切れています。";
        case MidiFault::NoStatus: return "データ・バイト " + FormatHexByte(f.Byte) + " の前にステータスがありません。";
        case MidiFault::SizePastTrack: return "イベントの長さがトラックの終わりを越えています。";
        case MidiFault::LongQuantity: return "時間か長さが 4 バイトを超えています。";
        case MidiFault::BadStatus: return FormatHexByte(f.Byte) + " はファイルのイベントのステータスではありません。";
        case MidiFault::NoMidiData: return "RMID ファイルに MIDI データ (data チャンク) がありません。";
        case MidiFault::ShortHeader: return "MThd ヘッダーが 6 バイトより短くなっています。";
    }
    return {};
}

std::string Faults(const MidiFileReading& r) {
    if (r.FaultCount == 0) return {};
    std::string text = "ファイルに壊れた所があります (そのトラックはそこまで読みました):";
    for (const MidiFaultPlace& f : r.Faults) {
        const std::string track = f.Track > 0 ? "トラック " + std::to_string(f.Track) + "、" : "";
        text += Line(track + std::to_string(f.Offset) + " バイト目: " + FaultSentence(f));
    }
    const int listed = static_cast<int>(r.Faults.size());
    if (r.FaultCount > listed) text += kBreak + ("ほか " + Count(r.FaultCount - listed));
    return text;
}

std::string Paragraph(const std::string& p) { return p.empty() ? p : std::string(kBreak) + kBreak + p; }

constexpr char kSaveQuestion[] = "修正したコピーを保存しますか？";

}  // namespace

bool FileCheckAsksToMend(const MidiFileReading& r) { return r.WrongCount() > 0 && r.FaultCount == 0; }

bool FileCheckWarns(const MidiFileReading& r) { return r.Faulty > 0 || r.FaultCount > 0 || r.Count == 0; }

std::string FileCheckText(const std::string& name, const MidiFileReading& r, bool offerMend) {
    std::string text = Counts(name, r.Count, r.DataSets, r.WrongCount()) + MessageLines(r) + Paragraph(Faults(r));
    if (r.WrongCount() > 0 && r.FaultCount > 0) {
        text += Paragraph("ファイルに壊れた所があるため、修正したコピーは作りません。");
    } else if (offerMend && FileCheckAsksToMend(r)) {
        text += Paragraph(kSaveQuestion);
    }
    return text;
}

std::string TextFileCheckText(const std::string& name, const MessageReading& r, bool offerMend) {
    std::string text = Counts(name, r.Count, r.DataSets, r.WrongCount());
    for (const ReadMessage& m : r.Messages) text += Line(std::to_string(m.Line) + " 行目: " + MessageLine(m));
    const int listed = static_cast<int>(r.Messages.size());
    if (r.Count > listed) text += kBreak + ("ほか " + Count(r.Count - listed));
    for (int line : r.UnendedLines) text += Line(std::to_string(line) + " 行目で始まるメッセージに F7 がありません。");
    if (offerMend && r.WrongCount() > 0) text += Paragraph(kSaveQuestion);
    return text;
}

std::string TextFileTooLongText(const std::string& name) {
    return "「" + name + "」は MIDI ファイルではなく、テキストとしては長すぎるため、読みませんでした (2 MiB まで)。";
}

std::string NotMidiText(const std::string& name, std::span<const std::uint8_t> first) {
    std::string bytes;
    for (std::size_t i = 0; i < first.size() && i < 8; ++i) bytes += (i ? " " : "") + FormatHexByte(first[i]);
    if (first.empty()) return "「" + name + "」は空のファイルです。";
    return "「" + name + "」は MIDI ファイルではありません。" + kBreak + "MThd、RIFF RMID、F0 のどれでも始まらず、" +
           "テキストでもありません (先頭のバイト: " + bytes + (first.size() > 8 ? " …" : "") + ")。";
}

std::string FileRefusalText(const std::string& name, FileRefusal why, const std::string& reason) {
    switch (why) {
        case FileRefusal::TooBig: return "「" + name + "」は大きすぎるため、読みませんでした (64 MiB まで)。";
        case FileRefusal::Directory: return "「" + name + "」はフォルダーです。ファイルを 1 つ選んでください。";
        case FileRefusal::NotRegular:
            return "「" + name + "」は普通のファイルではないため (FIFO やデバイスなど)、読みませんでした。";
        case FileRefusal::Unreadable: return "「" + name + "」を読めませんでした: " + reason;
        case FileRefusal::Several:
            return "ファイルは 1 つずつ確認します。ファイルを 1 つだけドロップするか、コピーしてください。";
    }
    return {};
}

std::string OriginalChosenText() { return "元のファイルには書き込みません。別の名前を選んでください。"; }

std::string CopyNotSavedText(const std::string& reason) {
    return "修正したコピーを保存できませんでした。何も保存していません。" + std::string(kBreak) + reason;
}

std::string CopySavedText(const std::string& path) { return "「" + path + "」に保存しました。"; }

}  // namespace korvane
