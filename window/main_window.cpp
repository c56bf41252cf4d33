#include "window/main_window.h"

#include <map>

#include "platform/rtl/failure.h"
#include "resources/form_builder.h"
#include "resources/form_description.h"

TForm1* Form1 = nullptr;

namespace {

// Points a field at the component of its name; the description and the class must agree.
template <class T>
void BindField(ui::Form& form, T*& field, const char* name) {
  field = dynamic_cast<T*>(form.FindComponent(name));
  if (field == nullptr) rtl::RaiseFailure(std::string("The window has no component ") + name);
}

}  // namespace

#define BIND(field) BindField(*this, field, #field)

TForm1::TForm1() : ui::Form("Form1") {
  resources::BuildForm(*this, resources::MainFormDescription(),
                       [this](const std::string& name) { return Handler(name); });
  BIND(Image1);
  BIND(Button4);
  BIND(Button3);
  BIND(Button5);
  BIND(Button8);
  BIND(Button6);
  BIND(ListBox1);
  BIND(Panel6);
  BIND(Label2);
  BIND(Label9);
  BIND(Label4);
  BIND(Label8);
  BIND(Label3);
  BIND(Label7);
  BIND(Label1);
  BIND(Label5);
  BIND(Panel20);
  BIND(Panel29);
  BIND(Panel11);
  BIND(Panel23);
  BIND(ListBox6);
  BIND(ListBox7);
  BIND(Button1);
  BIND(Button7);
  BIND(Button9);
  BIND(Button36);
  BIND(Button21);
  BIND(Button35);
  BIND(Button10);
  BIND(Button12);

  BIND(File1);
  BIND(Opendriver1);
  BIND(ConvertirISOajuego1);
  BIND(Close1);
  BIND(Exit1);
  BIND(Utiles1);
  BIND(Recuperarjuegos1);
  BIND(Historialdecopiado1);
  BIND(Informegeneral1);
  BIND(Help1);
  BIND(About1);
  BIND(About2);
  BIND(ListadeJuegosCompatibles1);

  BIND(Panel32);
  BIND(Panel8);
  BIND(Panel3);
  BIND(Panel7);
  BIND(Panel21);
  BIND(Panel2);
  BIND(Panel13);
  BIND(Panel26);
  BIND(Panel30);
  BIND(Panel15);
  BIND(Panel27);
  BIND(Panel24);
  BIND(Panel36);
  BIND(Panel37);
  BIND(Panel18);
  BIND(Panel16);
  BIND(Panel38);
  BIND(Panel5);
  BIND(Panel19);
  BIND(Panel10);
  BIND(Panel42);
  BIND(Panel45);
  BIND(Panel40);
  BIND(Panel43);
  BIND(Panel47);
  BIND(Panel48);

  BIND(Label110);
  BIND(Button27);

  BIND(Panel1);
  BIND(Label24);
  BIND(ComboBoxEx1);
  BIND(Button53);
  BIND(DirectoryListBox2);
  BIND(Label20);
  BIND(FileListBox1);
  BIND(FilterComboBox1);
  BIND(Button19);
  BIND(Button20);

  BIND(ComboBoxEx2);
  BIND(DirectoryListBox4);
  BIND(FileListBox2);
  BIND(ComboBoxEx3);
  BIND(DirectoryListBox5);
  BIND(Label92);
  BIND(Button56);
  BIND(ComboBoxEx4);
  BIND(DirectoryListBox1);
  BIND(Label14);
  BIND(Button57);
  BIND(ComboBoxEx5);
  BIND(DirectoryListBox3);
  BIND(Label38);
  BIND(Button58);
  BIND(ComboBoxEx6);
  BIND(DirectoryListBox6);
  BIND(Button61);

  BIND(ListBox5);

  BIND(Label118);
  BIND(RadioButton8);
  BIND(RadioButton7);
  BIND(RadioButton9);
  BIND(RadioButton10);
  BIND(Button59);
  BIND(Button60);

  BIND(Panel49);
  BIND(Label131);
  BIND(Label132);
  BIND(Label133);
  BIND(Label137);
  BIND(Label139);
  BIND(Label140);
  BIND(Label141);
  BIND(ComboBoxEx7);
  BIND(Button64);

  BIND(Label68);
  BIND(ListBox4);
  BIND(Button30);
  BIND(Label26);
  BIND(Label27);
  BIND(ListBox2);
  BIND(Button26);
}

#undef BIND

#define HANDLER(method) \
  { #method, &TForm1::method }

ui::Event TForm1::Handler(const std::string& name) {
  using Method = void (TForm1::*)();
  static const std::map<std::string, Method> kHandlers = {
      HANDLER(Exit1Click),
      HANDLER(Button27Click),
      HANDLER(ListBox1Click),
      HANDLER(Opendriver1Click),
      HANDLER(DirectoryListBox2Change),
      HANDLER(Button19Click),
      HANDLER(Button20Click),
      HANDLER(Button12Click),
      HANDLER(Close1Click),
      HANDLER(ComboBoxEx1Click),
      HANDLER(ComboBoxEx2Click),
      HANDLER(ComboBoxEx3Click),
      HANDLER(ComboBoxEx4Click),
      HANDLER(ComboBoxEx5Click),
      HANDLER(ComboBoxEx6Click),
      HANDLER(Button53Click),
      HANDLER(Button56Click),
      HANDLER(Button57Click),
      HANDLER(Button58Click),
      HANDLER(Button61Click),
      HANDLER(Button21Click),
      HANDLER(Button59Click),
      HANDLER(Button60Click),
      HANDLER(Informegeneral1Click),
      HANDLER(Button64Click),
      HANDLER(ComboBoxEx7Click),
      HANDLER(About1Click),
      HANDLER(Button30Click),
      HANDLER(About2Click),
      HANDLER(Button26Click),
  };
  auto found = kHandlers.find(name);
  if (found == kHandlers.end()) return {};
  Method method = found->second;
  return [this, method] { (this->*method)(); };
}

#undef HANDLER
