#pragma once
// What wizard pages 2 to 4 share: a Switch box and a Caption box whose pair "Save &Control"
// appends to the pass's .qlp file, a "Reference" frame for the page's samples, the
// information panel, and "Next>>" (or "Finish") and "E&xit". Pages differ only in the few
// places the Page description names, in their samples and, on page 3, "Make a Framebox".
#include "platform/controls.h"
#include "platform/form.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EntryPage : public platform::Form {
public:
    struct Page {
        int number;
        double label1Height;
        double text1Width;
        const char* reference;   // Frame2's caption
        const char* nextCaption; // "Next>>" or "Finish"
        const std::string& opening;
        const std::string& saveHover;
        std::string (*entryline)(std::string_view sw);
    };
    explicit EntryPage(const Page& page);

    // ---- design ----
    platform::Label Label1;           // "Switch: (Optional)"
    platform::TextBox Text1;          // the Switch box
    platform::Label Label2;           // "Caption: (Optional)"
    platform::TextBox Text2;          // the Caption box
    platform::CommandButton Command5; // "Save &Control", the default button
    platform::Frame Frame2;           // the page's samples
    platform::Frame Frame1;           // the information panel
    platform::Label Label4;
    platform::CommandButton Command1; // "<<Back"
    platform::CommandButton Command3; // "Next>>" or "Finish"
    platform::CommandButton Command2; // "E&xit"

    // The file this pass writes: named by page 2 when it opens and handed on by "Next>>", also
    // to a next page that was open already, which from then on belongs to this pass.
    std::string qlpfile;
    // The header page 2 took for that file, handed on with it. While it is not in the file (its
    // write failed, or the file has gone since, deleted from the main window) every save writes
    // it first, so no pair goes into a file without a header.
    struct Header {
        std::string programlocation, cartridgelocation, cartridgetypes;
    };
    std::optional<Header> header;
    bool headerpending = false;

    // ---- events ----
    // Pages 3 and 4: the file as the config folder and program name give it until the page
    // before hands on its own, then the place of the page before.
    void Load() override;
    void Command5_Click();
    void Command3_Click();
    void Command2_Click();

protected:
    // The focus order: "E&xit" first ("<<Back" is disabled), the boxes, then the samples.
    void taborder(const std::vector<platform::Control*>& samples);
    // Moves to the page before while it is still loaded; reading it never loads it.
    void takeplace();
    virtual platform::Form* previous() const = 0;
    // The next page, loaded and placed; none after the last.
    virtual EntryPage* next() { return nullptr; }
    // After a pair is saved and the boxes emptied.
    virtual void saved() {}
    // Writes the pending header; true once the file has its header.
    bool headerlanded();
    // Appends the pair, after the header where the file needs one; true once both are in it.
    bool savepair(const std::string& entry, const std::string& caption);

private:
    std::string (*entryline_)(std::string_view sw);
};
