#pragma once

// The credits box's content, UTF-8: the team's names, the two contact lines
// of the desktop program and the two of the browser page, and the two texts
// that both show. Paragraphs of the texts are separated by a blank line.
// Qt-free, shared by every front-end.

#include <string_view>

namespace form {

/// The team's name in Thai script, shown in red over the foot of the photograph.
inline constexpr std::string_view TeamNameThai = "ทีมผู้พัฒนา adder-sim";

/// The team's name in Latin letters.
inline constexpr std::string_view TeamNameLatin = "The adder-sim team";

/// Label3, the first contact line under the team's names: the program's own
/// short help on the command line.
inline constexpr std::string_view ContactHelp = "วิธีใช้: adder-sim --help";

/// Label4, the second contact line: where the package installs the manual.
/// The path is too wide for Label3, so the manual takes the wider label.
inline constexpr std::string_view ContactManual = "คู่มือ: /usr/share/doc/adder-sim";

/// The browser page's Label3. The page has no command line and no installed
/// files: the help within reach is whoever handed out the file.
inline constexpr std::string_view PageContactHelp = "ถามผู้ที่ให้ไฟล์นี้มา";

/// The browser page's Label4. The page carries its manual below the window:
/// a single file copied on its own keeps nothing else with it.
inline constexpr std::string_view PageContactManual = "คู่มือ: ท้ายหน้านี้";

/// The upper text: a title line, then what the program shows and how to walk
/// through the circuit, for teachers and students. Like the lower text it
/// holds for the desktop program and the browser page alike.
inline constexpr std::string_view AboutText1 =
    "รู้จักวงจรบวกเลขฐานสองขนาด 4 บิต\n"
    "\n"
    "โปรแกรมนี้จำลองวงจรบวกเลข 4 บิต ที่สร้างจากเกต AND และเกต OR แบบสองขาเข้า "
    "กับเกต NOT แบบขาเข้าเดียว รวม 49 เกต แบ่งเป็นสี่ส่วน ส่วนละหนึ่งหลัก "
    "ผู้ใช้พิมพ์ตัวเลขสองจำนวนเป็นเลขฐานสิบ แล้วติดตามได้ทีละเกตว่าวงจรหาผลบวกอย่างไร\n"
    "\n"
    "บิตคือเลขหนึ่งหลักของเลขฐานสอง มีค่าเป็น 0 หรือ 1 เท่านั้น "
    "ค่าประจำหลักของบิต 0, บิต 1, บิต 2 และบิต 3 คือ 1, 2, 4 และ 8 ตามลำดับ "
    "โดยบิต 0 อยู่ขวาสุด เช่น 13 เขียนเป็นเลขฐานสองได้ 1101 เพราะ 8 + 4 + 0 + 1 = 13 "
    "และค่ามากที่สุดที่สี่บิตแทนได้คือ 1111 หรือ 15 เมื่อพิมพ์ตัวเลขลงในช่อง "
    "โปรแกรมจะแยกเป็นสี่บิตลงในกล่องบิตทันที\n"
    "\n"
    "ให้ a และ b แทนบิตในหลักเดียวกันของตัวเลขทั้งสอง และ c แทนตัวทดจากหลักก่อนหน้า\n"
    "\n"
    "ส่วนของบิต 0 คือวงจรบวกครึ่ง (half adder) มีสี่เกต ผลบวกประจำหลักคือ a XOR b "
    "ซึ่งเป็น 1 เมื่อสองบิตต่างกัน ตัวทดคือ a AND b เพราะ 1 + 1 ในเลขฐานสองได้ 10 "
    "คือหลักนี้เป็น 0 และทด 1 ไปหลักถัดไป วงจรส่วนนี้หาผลบวกจาก "
    "(NOT ตัวทด) AND (a OR b) ซึ่งเท่ากับ a XOR b\n"
    "\n"
    "ส่วนของบิต 1 ถึงบิต 3 คือวงจรบวกเต็ม (full adder) ส่วนละ 15 เกต "
    "แต่ละส่วนบวกสามบิต คือ c, a และ b ผลบวกประจำหลักได้จาก XOR สองชุดต่อกัน "
    "ชุดแรกหา c XOR a ชุดที่สองนำผลนั้นไป XOR กับ b ตัวทดที่ส่งต่อเป็น 1 "
    "เมื่อสามบิตนั้นเป็น 1 อย่างน้อยสองบิต คือ (c AND a) OR (c AND b) OR (a AND b) "
    "ตัวทดที่ออกจากบิต 3 คือบิตที่ห้าของผลบวก มีค่าประจำหลัก 16\n"
    "\n"
    "วงจรนี้ไม่มีเกต XOR สำเร็จรูป ดังนั้น XOR แต่ละชุดจึงสร้างจาก AND, OR และ NOT "
    "รวมห้าเกต เมื่อขาเข้าคือ c และ a ขั้นแรกหา n = NOT (c AND a) ซึ่งเป็น 0 "
    "เฉพาะเมื่อ c และ a เป็น 1 ทั้งคู่ แล้วหา (c AND n) OR (n AND a) "
    "ซึ่งเป็น 1 เมื่อขาเข้าเป็น 1 เพียงขาเดียว นั่นก็คือ c XOR a "
    "ลองไล่ทั้งสี่กรณี 00, 01, 10 และ 11 แล้วเทียบกับสีของสายในวงจร\n"
    "\n"
    "สายสีแดงมีค่า 1 และสายสีดำมีค่า 0 สายที่รับบิตของตัวเลขที่ป้อน "
    "เมื่อบิตเป็น 0 จะเป็นสีม่วงเข้ม เมื่อเปิดโปรแกรม สายทุกเส้นเป็นสีแดงทั้งที่ยังไม่มีค่า "
    "สายที่ออกจากเกตจึงยังเป็นสีแดงจนกว่าจะคำนวณถึงเกตนั้น "
    "ในกล่องบิตของแต่ละส่วนของวงจรและในแถวผลลัพธ์ "
    "เลขสีขาวบนพื้นแดงหมายถึง 1 และบนพื้นดำหมายถึง 0 "
    "ส่วนกล่องบิตในกรอบ “กรอกตัวเลข” ไม่มีสี\n"
    "\n"
    "วงกลมสีบานเย็นล้อมรอบเกตที่เพิ่งคำนวณ และแผงขยายทางขวาแสดงเกตนั้น "
    "พร้อมลูกศรขาเข้าทางซ้ายและลูกศรขาออกทางขวา ลูกศรสีแดงคือ 1 "
    "และสีดำคือ 0\n"
    "\n"
    "วิธีใช้: พิมพ์ตัวเลขฐานสิบไม่เกินสองหลักลงในช่องทั้งสอง "
    "ควรใช้ตัวเลข 0 ถึง 15 เพราะวงจรมีเพียงสี่บิต "
    "และพิมพ์ขณะที่แป้นพิมพ์เป็นภาษาอังกฤษ ถ้าแป้นพิมพ์เป็นภาษาไทย "
    "แถวตัวเลขจะพิมพ์ ๅ / - ภ ถ … แทน ตัวอักษรเหล่านี้และเลขไทยไม่นับเป็นตัวเลข "
    "ช่องที่มีแต่ตัวอักษรเหล่านี้มีค่าเป็น 0 ปุ่ม “คำนวณ” "
    "จะคำนวณทุกเกตในครั้งเดียวและแสดงคำตอบ โดยไม่เปลี่ยนตัวเลขหลัง “ลำดับที่ :” "
    "ปุ่ม “ลำดับต่อไป” "
    "ซึ่งกดได้เมื่อมีตัวเลขครบทั้งสองช่อง จะคำนวณเพิ่มทีละหนึ่งเกต "
    "ปุ่ม “ลำดับที่ผ่านมา” ถอยกลับทีละหนึ่งเกต เกตแต่ละเกตมีลำดับที่ 1 ถึง 49 "
    "ตัวเลขหลัง “ลำดับที่ :” บอกลำดับของเกตที่เพิ่งคำนวณด้วยสองปุ่มนี้ "
    "สายของเกตหลังลำดับนี้ยังคงสีจากการคำนวณครั้งก่อน\n"
    "\n"
    "กล่องบิตแสดงเพียงสี่บิตล่างของผลบวก ส่วนผลบวกในฐานสิบแสดงครบทุกหลัก "
    "เช่น 9 + 8 ได้ 17 หรือ 10001 ในเลขฐานสอง กล่องบิตจึงแสดง 0001 "
    "และสายตัวทดที่ออกจากบิต 3 เป็นสีแดง\n"
    "\n"
    "ข้อแนะนำสำหรับครู: ให้นักเรียนทายค่าขาออกก่อนกด “ลำดับต่อไป” "
    "แล้วตรวจจากสีของสายและลูกศรในแผงขยาย เริ่มจาก 1 + 1 แล้วลอง 5 + 3 "
    "และ 15 + 1 ซึ่งทดต่อกันหลายหลัก";

/// The lower text: the team's message to students and teachers. For the
/// manual it points to the contact lines, which differ between the desktop
/// program and the page.
inline constexpr std::string_view AboutText2 =
    "ถึงนักเรียนและคุณครูทุกท่าน\n"
    "\n"
    "ทีมผู้พัฒนา adder-sim ขอบคุณที่เลือกใช้โปรแกรมนี้ "
    "เราสร้างโปรแกรมขึ้นเพื่อให้เรื่องวงจรตรรกะและเลขฐานสองเป็นสิ่งที่มองเห็นได้ "
    "ไม่ใช่เพียงตารางความจริงบนกระดาน นักเรียนจะได้เห็นว่าเกตเล็ก ๆ ที่ทำงานง่าย ๆ อย่าง "
    "AND, OR และ NOT เมื่อนำมาต่อกันอย่างเป็นระบบ "
    "ก็บวกเลขได้เช่นเดียวกับหน่วยประมวลผลในคอมพิวเตอร์จริง\n"
    "\n"
    "อย่ากลัวที่จะลองผิดลองถูก ลองป้อนตัวเลขหลาย ๆ คู่ ไล่ดูวงจรทีละเกต "
    "และถามตัวเองทุกครั้งว่าทำไมเกตนั้นจึงให้ค่าเช่นนั้น "
    "ความเข้าใจที่แท้จริงมักเกิดขึ้นเมื่อเราทายคำตอบก่อน "
    "แล้วตรวจกับสิ่งที่วงจรแสดงออกมา ความผิดพลาดไม่ใช่เรื่องน่าอาย "
    "แต่เป็นส่วนหนึ่งของการเรียนรู้\n"
    "\n"
    "สำหรับคุณครู เราหวังว่าโปรแกรมนี้จะเป็นเครื่องมือช่วยสอน"
    "ที่ใช้ได้ทั้งในห้องเรียนและในห้องปฏิบัติการคอมพิวเตอร์ "
    "โปรแกรมไม่ต้องเชื่อมต่ออินเทอร์เน็ต "
    "ไม่บันทึกข้อมูลใด ๆ และเริ่มต้นใหม่ทุกครั้งที่เปิด "
    "จึงใช้กับนักเรียนหลายกลุ่มต่อกันได้สะดวก ลองให้นักเรียนทำงานเป็นคู่ "
    "คนหนึ่งทายค่า อีกคนกดปุ่มเพื่อตรวจคำตอบ\n"
    "\n"
    "หากพบข้อผิดพลาด ข้อความที่อ่านไม่ชัด หรือมีข้อเสนอแนะที่จะทำให้โปรแกรมดีขึ้น "
    "โปรดจดไว้ว่าป้อนตัวเลขใด กดปุ่มใด และเห็นอะไรบนหน้าจอ "
    "แล้วแจ้งผู้ที่ติดตั้งหรือส่งโปรแกรมนี้มาให้ ทุกความคิดเห็นมีค่า "
    "และช่วยให้ผู้เรียนรุ่นต่อไปได้ใช้โปรแกรมที่ดียิ่งขึ้น "
    "วิธีใช้โดยละเอียดอยู่ในคู่มือ ดูที่อยู่ได้ใต้ชื่อทีมทางซ้ายมือ\n"
    "\n"
    "ขอให้สนุกกับการเรียนรู้\n"
    "ทีมผู้พัฒนา adder-sim";

/// The box's caption and the caption of its close button.
inline constexpr std::string_view CreditsCaption = "เกี่ยวกับผู้สร้าง !!";
inline constexpr std::string_view CreditsCloseCaption = ".. ปิดได้แล้ว ..";

/// What a screen reader says for the controls that show no text of their own.
inline constexpr std::string_view CreditsPictureName = "ภาพประกอบของทีมผู้พัฒนา";
inline constexpr std::string_view CreditsPhotoName = "ภาพการ์ตูนนักเรียน";
inline constexpr std::string_view CreditsLatinNamePrefix = "ชื่อทีมเป็นอักษรละติน ";
inline constexpr std::string_view CreditsText1Name = "ความรู้เรื่องวงจรบวกเลข";
inline constexpr std::string_view CreditsText2Name = "ข้อความจากทีมผู้พัฒนา";

} // namespace form
