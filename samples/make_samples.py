#!/usr/bin/env python3
"""Writes the sample statement files of samples/febraban and samples/txt.

Every file is Windows-1252 with CR LF line ends, dated March 2025, and
imports into the demo data (see README.md)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def put(line, first, last, value, number=False):
    width = last - first + 1
    text = str(value).rjust(width, "0") if number else str(value)[:width].ljust(width)
    return line[: first - 1] + text + line[last:]


def febraban_record(bank, kind):
    line = put(" " * 240, 1, 3, bank, True)
    return put(line, 8, 8, kind)


def febraban_header(bank, opening):
    line = febraban_record(bank, "1")
    line = put(line, 151, 168, abs(opening), True)
    return put(line, 169, 169, "D" if opening < 0 else "C")


def febraban_trailer(bank, debits, credits, closing, day):
    line = febraban_record(bank, "5")
    line = put(line, 143, 150, day)
    line = put(line, 151, 168, abs(closing), True)
    line = put(line, 169, 169, "D" if closing < 0 else "C")
    line = put(line, 177, 194, debits, True)
    return put(line, 195, 212, credits, True)


def febraban_detail(profile, e):
    line = febraban_record(e["bank"], "3")
    line = put(line, 14, 14, "E")
    line = put(line, 53, 57, e["agency"], True)
    line = put(line, 58, 58, e["agency_digit"])
    line = put(line, 59, 70, e["account"], True)
    line = put(line, 71, 71, e["account_digit"])
    line = put(line, 143, 150, e["date"])
    line = put(line, 151, 168, e["cents"], True)
    line = put(line, 169, 169, e["type"])
    if profile == "general":
        line = put(line, 181, 201, e["history"])
        line = put(line, 202, 240, e["document"])
    else:
        line = put(line, 177, 201, e["history"])
        doc = (212, 221) if profile == "237" else (202, 211)
        line = put(line, doc[0], doc[1], e["document"].rjust(10, "0"))
    return line


def txt_balance(opening):
    line = put(" " * 200, 1, 1, "1")
    line = put(line, 87, 104, abs(opening), True)
    return put(line, 105, 105, "D" if opening < 0 else "C")


def txt_entry(e):
    line = put(" " * 200, 1, 1, "2")
    line = put(line, 18, 20, e["agency"], True)
    line = put(line, 21, 21, e["agency_digit"])
    line = put(line, 22, 40, e["account"], True)
    line = put(line, 41, 41, e["account_digit"])
    line = put(line, 43, 45, 250 if e["type"] == "C" else 150, True)
    line = put(line, 50, 74, e["history"])
    line = put(line, 75, 80, e["document"].rjust(6, "0"))
    line = put(line, 81, 86, e["date"][:4] + e["date"][6:])
    line = put(line, 87, 104, e["cents"], True)
    line = put(line, 192, 194, e["bank"], True)
    return put(line, 195, 200, "000000")


ACCOUNTS = {  # demo accounts: bank, agency, digit, account, digit
    "237": (237, 456, "7", 98765, "4"),
    "637": (637, 1, "0", 98765, "0"),  # agency without digit: "0" matches it
    "general": (1, 1234, "5", 12345, "6"),
}

# history, type, cents, document, date (DDMMYYYY)
CLEAN = {
    "237": [
        ("TARIFA BANCARIA", "D", 1290, "1001", "10032025"),
        ("DEPOSITO EM DINHEIRO", "C", 150000, "2001", "10032025"),
        ("CHEQUE COMPENSADO", "D", 35000, "850010", "10032025"),
        ("PAGAMENTO FORNECEDOR", "D", 98040, "3001", "11032025"),
        ("TED RECEBIDA", "C", 200000, "4001", "11032025"),
    ],
    "637": [
        ("TARIFA MANUTENCAO", "D", 890, "1001", "10032025"),
        ("CREDITO COBRANCA", "C", 125000, "2001", "10032025"),
        ("DEPOSITO EM DINHEIRO", "C", 30000, "3001", "11032025"),
    ],
    "general": [
        ("TAR PACOTE SERVICOS", "D", 2550, "0001001", "10032025"),
        ("DEPOSITO ONLINE", "C", 80000, "0002001", "10032025"),
        ("CHEQUE COMPENSADO", "D", 42000, "0850020", "11032025"),
        ("PAGTO BOLETO", "D", 15075, "0003001", "11032025"),
        ("TED RECEBIDA", "C", 99999, "0004001", "11032025"),
    ],
}

# Two days' files of one account, the second sent after a late line of the
# first file's last day: it sends that day again, whole, and the next.
CUT_A = [
    ("DEPOSITO EM DINHEIRO", "C", 50000, "2101", "21032025"),
    ("TARIFA BANCARIA", "D", 1500, "2401", "24032025"),
    ("PAGAMENTO FORNECEDOR", "D", 30000, "2402", "24032025"),
]
CUT_B = [
    ("TARIFA BANCARIA", "D", 1500, "2401", "24032025"),
    ("PAGAMENTO FORNECEDOR", "D", 30000, "2402", "24032025"),
    ("PAGAMENTO APLIC AUT", "D", 15000, "2403", "24032025"),
    ("TED RECEBIDA", "C", 120000, "2501", "25032025"),
    ("TARIFA BANCARIA", "D", 1500, "2502", "25032025"),
]
CUT_B_OPENING = 1000000 + 50000  # where 21/03 closed: 24/03 sent from its start


def cut_entries(rows):
    bank, agency, adig, account, cdig = ACCOUNTS["237"]
    return [dict(bank=bank, agency=agency, agency_digit=adig, account=account,
                 account_digit=cdig, history=h, type=t, cents=c, document=d, date=day)
            for h, t, c, d, day in rows]


# Lines that fail the checks: unknown history (H, E), an exact rule without
# the debit history (E), unknown agency (A) and account (C), and, where the
# profile checks it, another bank (B).
def bad_lines(profile):
    bank, agency, adig, account, cdig = ACCOUNTS[profile]
    own = dict(bank=bank, agency=agency, agency_digit=adig, account=account, account_digit=cdig)
    no_debit = {"237": "TED RECEBIDA", "637": "CREDITO DEVOLVIDO", "general": "TED RECEBIDA"}
    lines = [
        dict(own, history="HISTORICO SEM REGRA", type="D", cents=1000, document="9001"),
        dict(own, history=no_debit[profile], type="D", cents=2000, document="9002"),
        dict(own, agency=999, history=CLEAN[profile][0][0], type="D", cents=3000,
             document="9003"),
        dict(own, account=11111, history=CLEAN[profile][0][0], type="D", cents=4000,
             document="9004"),
    ]
    if profile != "general":
        lines.append(dict(own, bank=341, history=CLEAN[profile][0][0], type="D", cents=5000,
                          document="9005"))
    for line in lines:
        line["date"] = "12032025"
    return lines


def entries(profile, bank_profile=None):
    bank, agency, adig, account, cdig = ACCOUNTS[bank_profile or profile]
    return [dict(bank=bank, agency=agency, agency_digit=adig, account=account,
                 account_digit=cdig, history=h, type=t, cents=c, document=d, date=day)
            for h, t, c, d, day in CLEAN[profile]]


OPENING = 1000000  # every FEBRABAN sample opens with 10.000,00


def febraban_file(profile, lines, opening=OPENING):
    bank = ACCOUNTS[profile][0]
    debits = sum(e["cents"] for e in lines if e["type"] == "D")
    credits = sum(e["cents"] for e in lines if e["type"] == "C")
    last = max(lines, key=lambda e: e["date"][4:] + e["date"][2:4] + e["date"][:2])["date"]
    closing = opening + credits - debits
    return ([febraban_record(bank, "0"), febraban_header(bank, opening)]
            + [febraban_detail(profile, e) for e in lines]
            + [febraban_trailer(bank, debits, credits, closing, last), febraban_record(bank, "9")])


def write(path, lines):
    with open(os.path.join(HERE, path), "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")


def main():
    os.makedirs(os.path.join(HERE, "febraban"), exist_ok=True)
    os.makedirs(os.path.join(HERE, "txt"), exist_ok=True)
    names = {"237": "bradesco_237", "637": "sofisa_637", "general": "brasil_001"}
    for profile, name in names.items():
        clean = entries(profile)
        write(f"febraban/{name}.ret", febraban_file(profile, clean))
        write(f"febraban/{name}_inconsistencias.ret",
              febraban_file(profile, clean + bad_lines(profile)))
        broken = febraban_file(profile, clean)
        broken[3] = broken[3][:239]  # one character short
        write(f"febraban/{name}_estrutura_invalida.ret", broken)

    # A line lost on the way: the trailer's totals and closing balance are
    # the whole file's, the entries one fewer.
    lost = febraban_file("237", entries("237"))
    del lost[4]
    write("febraban/bradesco_237_saldo_nao_confere.ret", lost)

    write("febraban/bradesco_237_corte_a.ret", febraban_file("237", cut_entries(CUT_A)))
    write("febraban/bradesco_237_corte_b.ret",
          febraban_file("237", cut_entries(CUT_B), CUT_B_OPENING))

    txt = entries("237")
    write("txt/bradesco_237.txt", [txt_balance(-25000)] + [txt_entry(e) for e in txt])
    write("txt/bradesco_237_inconsistencias.txt",
          [txt_balance(-25000)] + [txt_entry(e) for e in txt + bad_lines("237")])
    broken = [txt_balance(-25000)] + [txt_entry(e) for e in txt]
    broken[2] += " "  # one character long
    write("txt/bradesco_237_estrutura_invalida.txt", broken)


if __name__ == "__main__":
    main()
