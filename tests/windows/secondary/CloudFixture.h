#pragma once
// Word clouds over a real document: a cloud pane whose words and text widths the test gives,
// a drawing context that records the colours and font sizes drawn with, and the cloud window
// opened on a note.

#include "windows/secondary/SecondaryFixture.h"

#include "windows/secondary/CloudRecordingDC.h"
#include "platform/SFont.h"
#include "windows/secondary/CloudPane.h"
#include "windows/secondary/CloudView.h"

#include <string>
#include <vector>

// A cloud of the given words; every character is `perChar` pixels wide at every size, and
// each layout's largest size is recorded.
struct FixedCloud : CloudPane {
    std::vector<WordRecord> given;
    std::vector<int> tried;
    int perChar = 10;
    explicit FixedCloud(int width = 400, int height = 300)
        : CloudPane(1, Rect{0, 0, SInt16(height), SInt16(width)}) {}
    std::vector<WordRecord> ComputeWords() override { return given; }
    int MeasureWord(DC*, const std::string& text, SFont&, int) const override {
        return perChar * int(text.size());
    }
    int Prepare(DC* dc, SFont& font, int small, int large) override {
        tried.push_back(large);
        return CloudPane::Prepare(dc, font, small, large);
    }
    // The words' sizes, line by line.
    std::vector<std::vector<int>> Sizes() const {
        std::vector<std::vector<int>> out;
        for (const CloudLine& line : Lines()) {
            out.emplace_back();
            for (const CloudWord& word : line.Words())
                out.back().push_back(int(word.Size()));
        }
        return out;
    }
};

struct CloudTest : SecondaryTest {
    CloudView* window = nullptr;
    void SetUp() override {
        SecondaryTest::SetUp();
        CloudView::Register();
    }
    void CloseWindows() override {
        if (window)
            window->DoClose();
        window = nullptr;
    }
    CloudView* Open(Node* note) {
        window = CloudView::Create(&larch, note, &doc);
        return window;
    }
    // The words of the tab's cloud, computed as its drawing computes them.
    std::vector<std::string> WordsOf(int tab) {
        window->ShowPanel(tab);
        CloudPane* cloud = window->GetCloud(tab);
        if (cloud == nullptr)
            return {"(no cloud)"};
        RecordingDC dc;
        cloud->DrawOn(&dc);
        std::vector<std::string> words;
        for (const WordRecord& w : cloud->Words())
            words.push_back(w.mWord);
        return words;
    }
};
